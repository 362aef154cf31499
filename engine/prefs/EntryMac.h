#pragma once
// The secure store's MAC: HMAC-SHA512-256 over (key, type, value), keyed by a per-install secret kept in a
// file readable by its owner only. The secret never leaves this object: it is not logged, copied or returned.
// It proves a value was written by this install, not that it is the latest one: an older signed row copied
// back reads as valid. Binding rows to a write counter would not help, since whoever can copy one row back
// can copy the whole database (counter included) back too; only a copy kept off the device could tell.
#include "engine/prefs/PrefsEntry.h"

#include <array>
#include <filesystem>
#include <memory>

namespace engine {

class EntryMac {
public:
    struct Loaded {
        std::unique_ptr<EntryMac> mac;
        bool created = false;  // a new secret: nothing signed before can be verified
    };
    // Reads the key file, or makes a new secret and publishes it atomically (a damaged file is moved aside).
    // A null mac (logged) when neither works.
    static Loaded LoadOrCreate(const std::filesystem::path& keyFile);

    ~EntryMac();
    EntryMac(const EntryMac&) = delete;
    EntryMac& operator=(const EntryMac&) = delete;

    MacTag Sign(std::string_view key, const PrefsValue& value) const;
    bool Verify(const StoredEntry& entry) const;  // constant-time comparison

private:
    EntryMac() = default;
    std::array<unsigned char, 32> secret{};
};

}  // namespace engine
