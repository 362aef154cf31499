/*
 * Gives each test a temporary directory of its own and ways to alter the files in it. The
 * constructor creates the directory, SetUp opens the stores on it, and the destructor closes them
 * before deleting it. A failed assertion in a helper ends only that helper, not the calling test.
 */
#include "tests/engine/prefs/PrefsFixture.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace velmora_test {

PrefsFixture::PrefsFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-prefs-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dataDir = pattern;
}

PrefsFixture::~PrefsFixture() {
    engine::Prefs::Close();
    std::error_code ec;
    // The error_code overload does not throw on a file system error, which a destructor must not
    // do.
    std::filesystem::remove_all(dataDir, ec);
}

void PrefsFixture::Reopen() {
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(dataDir));
}

void PrefsFixture::EditDatabase(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked last because a failing ASSERT returns at once and would skip the cleanup above.
    ASSERT_EQ(rc, SQLITE_OK) << message << " in: " << sql;
}

void PrefsFixture::WriteFile(const std::filesystem::path& file, const std::string& bytes) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

}  // namespace velmora_test
