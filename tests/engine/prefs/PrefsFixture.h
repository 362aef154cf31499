#pragma once
// A fresh data directory per test with the stores open on it, the log captured, and nothing left behind.
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velmora_test {

class PrefsFixture : public ::testing::Test {
public:
    PrefsFixture();
    ~PrefsFixture() override;
    void SetUp() override { ASSERT_TRUE(engine::Prefs::Open(dataDir)); }

    void Reopen();
    std::filesystem::path DatabaseFile() const { return dataDir / engine::Prefs::kDatabaseFileName; }
    std::filesystem::path KeyFile() const { return dataDir / engine::Prefs::kKeyFileName; }
    // Runs SQL on the closed database, as a player editing the file would.
    void EditDatabase(const std::string& sql) const;
    void WriteFile(const std::filesystem::path& file, const std::string& bytes) const;
    std::filesystem::path dataDir;
    engine::LogCapture log;
};

}  // namespace velmora_test
