#pragma once
// One-time migrations on update: each updater acts when the version that last ran them is below its own.
// The list belongs to the running engine.
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class IVersionUpdater {
public:
    virtual ~IVersionUpdater() = default;
    virtual bool CheckVersionUpdate(const std::string& lastVersion) = 0;
};

class VersionUpdaterBase : public IVersionUpdater {
public:
    explicit VersionUpdaterBase(std::string version) : version(std::move(version)) {}
    // True when lastVersion is lower than this updater's version.
    bool CheckVersionUpdate(const std::string& lastVersion) override;
    const std::string version;
};

// Unlocks Endless and Earth and selects Endless.
class VersionUpdater_1_5_2 : public VersionUpdaterBase {
public:
    VersionUpdater_1_5_2() : VersionUpdaterBase("1.5.2") {}
    bool CheckVersionUpdate(const std::string& lastVersion) override;
};

// Drops the plain preference "ActiveLanguage" of older versions.
class VersionUpdater_1_5_7 : public VersionUpdaterBase {
public:
    VersionUpdater_1_5_7() : VersionUpdaterBase("1.5.7") {}
    bool CheckVersionUpdate(const std::string& lastVersion) override;
};

class VersionUpdaterHelper {
public:
    using UpdaterList = std::vector<std::shared_ptr<IVersionUpdater>>;
    static void AddVersionUpdaters(const UpdaterList& updaterList);
    static const UpdaterList& versionUpdaterList();
    // Runs every updater against the stored CommonData.Version ("0.0.0" when empty), then stores the
    // running version.
    static void CheckVersionUpdate();
};

}  // namespace velmora
