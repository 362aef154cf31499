/*
 * Keeps both preference tables in one SQLite file and turns rows into StoredEntry values and back.
 * Open runs TryOpen, whose Prepare step checks the file; a Corrupt verdict moves the file aside
 * and tries once more, while an Unavailable one ends in null. Load reads a whole table and
 * separates parsed entries from malformed keys; it carries MAC bytes but does not check them.
 * Write wraps ApplyInTransaction in BEGIN and COMMIT. Statements live only inside a function, so
 * none is left when the connection closes.
 */
#include "engine/prefs/PrefsDatabase.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFiles.h"

#include <sqlite3.h>

#include <climits>
#include <optional>

namespace engine {
namespace {

// Fixed statements per table: table names are never built from input, keys and values are always bound.
struct TableSql {
    // Load and ReadValue address these columns by position: 0 key, 1 type, 2 value, 3 mac.
    const char* select;
    // BindEntry fills ?1 to ?4 in this order; an existing row with the same key is replaced.
    const char* upsert;
    const char* remove;
    const char* clear;
};

constexpr TableSql kPlayerSql{
    "SELECT key, type, value, mac FROM player_prefs",
    "INSERT OR REPLACE INTO player_prefs(key, type, value, mac) VALUES(?1, ?2, ?3, ?4)",
    "DELETE FROM player_prefs WHERE key = ?1",
    "DELETE FROM player_prefs",
};
constexpr TableSql kSecureSql{
    "SELECT key, type, value, mac FROM secure_prefs",
    "INSERT OR REPLACE INTO secure_prefs(key, type, value, mac) VALUES(?1, ?2, ?3, ?4)",
    "DELETE FROM secure_prefs WHERE key = ?1",
    "DELETE FROM secure_prefs",
};

const TableSql& Sql(PrefsKind kind) { return kind == PrefsKind::Secure ? kSecureSql : kPlayerSql; }

// The value column has no declared type, so SQLite keeps the storage class that was bound: the
// float 1.0 stays REAL and does not turn into INTEGER, which ReadValue depends on. One transaction
// creates both tables or neither, so a failure here leaves no half-made schema for the next open.
constexpr const char* kSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS player_prefs("
    "  key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL, mac BLOB) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS secure_prefs("
    "  key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL, mac BLOB) WITHOUT ROWID;"
    "COMMIT;";

// Owns one prepared statement and finalizes it on every way out of a scope; sqlite3_close refuses
// to close a connection that still has statements.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { status = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return status == SQLITE_OK; }
    int Step() { return sqlite3_step(stmt); }
    // Runs a statement that returns no rows and readies it for the next bindings.
    bool Run() {
        bool done = Step() == SQLITE_DONE;
        // A reset alone keeps the old bindings. Clearing them drops the SQLITE_STATIC pointers
        // into the caller's strings, and both happen after a failed step too.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return done;
    }
    operator sqlite3_stmt*() const { return stmt; }

private:
    sqlite3_stmt* stmt = nullptr;
    int status;
};

std::string ColumnText(sqlite3_stmt* s, int column) {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. Using the count keeps embedded NULs; a NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(s, column))) : std::string();
}

MacTag ColumnBlob(sqlite3_stmt* s, int column) {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, column));
    return bytes ? MacTag(bytes, bytes + sqlite3_column_bytes(s, column)) : MacTag();
}

// The value column must hold the storage class its type tag promises; anything else is malformed.
std::optional<PrefsValue> ReadValue(sqlite3_stmt* s) {
    // Taken before the value is read, because a converting read makes the reported type undefined.
    const int storage = sqlite3_column_type(s, 2);
    switch (sqlite3_column_int64(s, 1)) {
        case 0: {
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            // Without the range test 3000000000 would be cut to a different int; it counts as
            // malformed instead.
            if (storage != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) return std::nullopt;
            return PrefsValue(std::in_place_index<0>, int(v));
        }
        case 1:
            if (storage != SQLITE_FLOAT) return std::nullopt;
            return PrefsValue(std::in_place_index<1>, float(sqlite3_column_double(s, 2)));
        case 2:
            if (storage != SQLITE_TEXT) return std::nullopt;
            return PrefsValue(std::in_place_index<2>, ColumnText(s, 2));
        default: return std::nullopt;
    }
}

// SQLITE_STATIC means SQLite keeps pointers and makes no copy: `entry` must stay alive and
// unchanged until the statement has run.
void BindEntry(sqlite3_stmt* s, const StoredEntry& entry) {
    sqlite3_bind_text64(s, 1, entry.key.data(), entry.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(s, 2, int(entry.value.index()));
    if (const int* i = std::get_if<0>(&entry.value)) sqlite3_bind_int64(s, 3, *i);
    if (const float* f = std::get_if<1>(&entry.value)) sqlite3_bind_double(s, 3, *f);
    if (const std::string* t = std::get_if<2>(&entry.value))
        sqlite3_bind_text64(s, 3, t->data(), t->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (entry.mac.empty()) sqlite3_bind_null(s, 4);
    else sqlite3_bind_blob64(s, 4, entry.mac.data(), entry.mac.size(), SQLITE_STATIC);
}

// Corrupt lets Open move the file aside; Unavailable leaves it where it is.
enum class Failure { None, Corrupt, Unavailable };

struct Attempt {
    sqlite3* db = nullptr;
    Failure failure = Failure::None;
    std::string reason;
};

Failure Classify(int rc) {
    // The low byte is the primary code: 779 (SQLITE_CORRUPT_INDEX) & 0xff = 11, SQLITE_CORRUPT. A
    // busy file comes out as Unavailable, so a good database that is merely locked is not moved
    // away.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Failure::Corrupt : Failure::Unavailable;
}

// Runs `sql` and returns its first column of its first row ("" when it yields no rows).
std::optional<std::string> QueryText(sqlite3* db, const char* sql) {
    Statement s(db, sql);
    if (!s.Prepared()) return std::nullopt;
    const int rc = s.Step();
    if (rc == SQLITE_ROW) return ColumnText(s, 0);
    if (rc == SQLITE_DONE) return std::string();
    return std::nullopt;
}

// Settings, integrity and schema, in that order; the first problem decides how the file is treated.
Failure Prepare(sqlite3* db, std::string& reason) {
    auto fail = [&](Failure f, std::string why) { reason = std::move(why); return f; };
    auto sqliteFailure = [&] { return fail(Classify(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)); };

    sqlite3_busy_timeout(db, 2000);
    // Opening does not read the file's contents, so one that is not a database is first noticed
    // here.
    const auto journal = QueryText(db, "PRAGMA journal_mode=WAL");
    if (!journal || !QueryText(db, "PRAGMA synchronous=FULL")) return sqliteFailure();
    if (*journal != "wal") Log::Warning("Prefs: write-ahead log unavailable, using the {} journal", *journal);
    const auto check = QueryText(db, "PRAGMA quick_check");
    if (!check) return sqliteFailure();
    if (*check != "ok") return fail(Failure::Corrupt, "integrity check: " + *check);

    const auto objects = QueryText(db, "SELECT count(*) FROM sqlite_master");
    const auto ours = QueryText(db,
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('player_prefs', 'secure_prefs')");
    if (!objects || !ours) return sqliteFailure();
    // No objects at all means a new or empty file, which gets the schema. A file that has other
    // tables but not both of ours is treated as damaged and nothing is added to it.
    if (*objects == "0") {
        if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return sqliteFailure();
    } else if (*ours != "2") {
        return fail(Failure::Corrupt, "a preference table is missing");
    }
    // Preparing compiles the statement without running it, which exposes a table that exists but
    // lacks one of the columns.
    for (const TableSql* sql : {&kPlayerSql, &kSecureSql}) {
        Statement probe(db, sql->upsert);
        if (!probe.Prepared()) return fail(Failure::Corrupt, sqlite3_errmsg(db));
    }
    return Failure::None;
}

Attempt TryOpen(const std::filesystem::path& file) {
    Attempt attempt;
    if (sqlite3_open_v2(file.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        attempt.failure = Failure::Unavailable;
        attempt.reason = attempt.db ? sqlite3_errmsg(attempt.db) : "out of memory";
    } else {
        sqlite3_extended_result_codes(attempt.db, 1);
        attempt.failure = Prepare(attempt.db, attempt.reason);
    }
    if (attempt.failure != Failure::None) {
        sqlite3_close(attempt.db);
        attempt.db = nullptr;
    }
    return attempt;
}

// The write-ahead log belongs to the damaged file: it goes with it, and the index is rebuilt on open.
std::optional<std::filesystem::path> MoveDatabaseAside(const std::filesystem::path& file) {
    // TryOpen has closed the connection by now. The main file goes first: if it cannot be renamed,
    // its log stays with it.
    auto aside = MoveAside(file);
    if (!aside) return std::nullopt;
    std::error_code ec;
    std::filesystem::path wal = file, walAside = *aside, shm = file;
    wal += "-wal";
    // For prefs.db moved to prefs.db.corrupt-1 this gives prefs.db.corrupt-1-wal, the name SQLite
    // looks for when the moved file is opened.
    walAside += "-wal";
    shm += "-shm";
    if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, walAside, ec);
    std::filesystem::remove(shm, ec);
    return aside;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file) {
    Attempt attempt = TryOpen(file);
    if (attempt.failure == Failure::Corrupt) {
        const auto aside = MoveDatabaseAside(file);
        if (!aside) return nullptr;
        Log::Error("Prefs: database {} is damaged ({}); moved it to {} and started a fresh one", file.string(),
                   attempt.reason, aside->string());
        attempt = TryOpen(file);
    }
    // Reached after the retry too: a second Corrupt is final and no further file is moved.
    if (attempt.failure != Failure::None) {
        Log::Error("Prefs: cannot open database {}: {}", file.string(), attempt.reason);
        return nullptr;
    }
    return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(attempt.db, file));
}

PrefsDatabase::~PrefsDatabase() { sqlite3_close(db); }

LoadedTable PrefsDatabase::Load(PrefsKind kind) const {
    LoadedTable table;
    Statement select(db, Sql(kind).select);
    if (!select.Prepared()) {
        Log::Error("{}: reading {} failed: {}", ToString(kind), file.string(), sqlite3_errmsg(db));
        return table;
    }
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        if (auto value = ReadValue(select))
            table.entries.push_back({std::move(key), std::move(*value), ColumnBlob(select, 3)});
        else
            table.malformedKeys.push_back(std::move(key));
    }
    if (rc != SQLITE_DONE) Log::Error("{}: reading {} failed: {}", ToString(kind), file.string(), sqlite3_errmsg(db));
    return table;
}

namespace {
void (*commitListener)() = nullptr;
}  // namespace

void PrefsDatabase::SetCommitListener(void (*listener)()) { commitListener = listener; }

bool PrefsDatabase::Write(PrefsKind kind, const PrefsChanges& changes) {
    auto exec = [this](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    // IMMEDIATE takes the write lock at the start, so a busy file fails before any change is made.
    // The && chain stops at the first failure.
    if (exec("BEGIN IMMEDIATE") && ApplyInTransaction(kind, changes) && exec("COMMIT")) {
        if (commitListener) commitListener();
        return true;
    }
    // Copied first, since ROLLBACK replaces the connection's message.
    const std::string reason = sqlite3_errmsg(db);
    // Autocommit is on when no transaction is open: BEGIN failed, or SQLite has already rolled
    // back by itself.
    if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
    Log::Error("{}: saving to {} failed: {}", ToString(kind), file.string(), reason);
    return false;
}

bool PrefsDatabase::ApplyInTransaction(PrefsKind kind, const PrefsChanges& changes) {
    const TableSql& sql = Sql(kind);
    // Clearing comes first, or it would remove the rows upserted below.
    if (changes.clearAll && sqlite3_exec(db, sql.clear, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    Statement remove(db, sql.remove);
    Statement upsert(db, sql.upsert);
    if (!remove.Prepared() || !upsert.Prepared()) return false;
    for (const std::string& key : changes.deletes) {
        sqlite3_bind_text64(remove, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (!remove.Run()) return false;
    }
    for (const StoredEntry& entry : changes.upserts) {
        BindEntry(upsert, entry);
        if (!upsert.Run()) return false;
    }
    return true;
}

}  // namespace engine
