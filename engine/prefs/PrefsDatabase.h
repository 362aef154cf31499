#pragma once
// The preference store's SQLite file: one table per kind, written in WAL mode, one transaction per save.
// A file that is not a database, fails its integrity check or lacks a table is moved aside and replaced.
#include "engine/prefs/PrefsEntry.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace engine {

class PrefsDatabase {
public:
    // Null (with the reason logged) only when the file cannot be opened or created at all.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    LoadedTable Load(PrefsKind kind) const;
    // Applies all changes or none; false (logged) leaves the file as it was.
    bool Write(PrefsKind kind, const PrefsChanges& changes);

    const std::filesystem::path& File() const { return file; }

    // Told after every committed write (the browser build copies its data directory to the page's storage).
    static void SetCommitListener(void (*listener)());

private:
    PrefsDatabase(sqlite3* db, std::filesystem::path file) : db(db), file(std::move(file)) {}
    bool ApplyInTransaction(PrefsKind kind, const PrefsChanges& changes);

    sqlite3* db;
    std::filesystem::path file;
};

}  // namespace engine
