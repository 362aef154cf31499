#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/EntryMac.h"
#include "engine/prefs/PrefsDatabase.h"

#include <memory>
#include <system_error>

namespace engine {
namespace {

// The stores point at the database and mac of their own session, so a session never moves.
struct Session {
    Session() = default;
    Session(std::unique_ptr<PrefsDatabase> openDatabase, std::unique_ptr<EntryMac> entryMac)
        : database(std::move(openDatabase)), mac(std::move(entryMac)), player(PrefsKind::Player, database.get()),
          secure(PrefsKind::Secure, database.get(), mac.get()) {}

    std::unique_ptr<PrefsDatabase> database;
    std::unique_ptr<EntryMac> mac;
    PrefsStore player{PrefsKind::Player};
    PrefsStore secure{PrefsKind::Secure};
};

std::unique_ptr<Session>& Current() {
    static std::unique_ptr<Session> session = std::make_unique<Session>();
    return session;
}

// A new key cannot vouch for entries signed by the lost one: they are purged at once, with one message, rather
// than failing one by one at every launch.
void RestoreSecure(Session& session, bool newKey, const std::filesystem::path& keyFile) {
    const LoadedTable table = session.database->Load(PrefsKind::Secure);
    const size_t stored = table.entries.size() + table.malformedKeys.size();
    if (newKey && stored > 0) {
        Log::Error("SecurePrefs: key file {} was missing or damaged; the {} stored secure entries read as absent",
                   keyFile.string(), stored);
        session.secure.DeleteAll();
        session.secure.Save();
        return;
    }
    session.secure.Restore(table);
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& dataDir) {
    Close();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("Prefs: cannot create data directory {}: {}", dataDir.string(), ec.message());
        return false;
    }
    auto database = PrefsDatabase::Open(dataDir / kDatabaseFileName);
    if (!database) return false;
    EntryMac::Loaded key = EntryMac::LoadOrCreate(dataDir / kKeyFileName);
    if (!key.mac) return false;

    auto session = std::make_unique<Session>(std::move(database), std::move(key.mac));
    session->player.Restore(session->database->Load(PrefsKind::Player));
    RestoreSecure(*session, key.created, dataDir / kKeyFileName);
    Current() = std::move(session);
    return true;
}

void Prefs::Close() { Current() = std::make_unique<Session>(); }

bool Prefs::IsOpen() { return Current()->database != nullptr; }

PrefsStore& Prefs::Store(PrefsKind kind) {
    Session& session = *Current();
    return kind == PrefsKind::Secure ? session.secure : session.player;
}

}  // namespace engine
