/*
 * Loads or creates a 32-byte secret in a key file and uses it to sign and check stored entries.
 * LoadOrCreate reads the file and, when it is missing or damaged, generates a secret and publishes
 * it without replacing an existing file; if another process publishes first, the next pass reads
 * that key. Sign feeds an entry to the hash as one fixed byte sequence, and Verify signs again and
 * compares, so changing that sequence makes stored tags fail.
 */
#include "engine/prefs/EntryMac.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFiles.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {
namespace {

static_assert(crypto_auth_hmacsha512256_KEYBYTES == 32 && crypto_auth_hmacsha512256_BYTES == 32);
constexpr unsigned char kMessageFormat = 1;
using Secret = std::array<unsigned char, 32>;

// Missing and Damaged lead to a new key, Failed does not: a file that exists but cannot be opened
// may still hold the good key, and entries signed with it could not be verified by a new one.
enum class KeyRead { Ok, Missing, Damaged, Failed };
enum class KeyWrite { Published, Exists, Failed };

// read may return fewer bytes than asked, say 20 of 32 and then 12, hence the loop. Reaching the
// end of the file early counts as failure.
bool ReadAll(int fd, unsigned char* out, size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, out, size);
        if (n <= 0) return false;
        out += n;
        size -= size_t(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* in, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, in, size);
        if (n <= 0) return false;
        in += n;
        size -= size_t(n);
    }
    return true;
}

KeyRead ReadKey(const std::filesystem::path& file, Secret& secret, std::string& reason) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return KeyRead::Missing;
        // O_NOFOLLOW makes open fail with ELOOP when the file itself is a symbolic link.
        if (errno == ELOOP) return KeyRead::Damaged;
        reason = std::strerror(errno);
        return KeyRead::Failed;
    }
    struct stat info {};
    KeyRead result = KeyRead::Ok;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != off_t(secret.size()) ||
        !ReadAll(fd, secret.data(), secret.size())) {
        result = KeyRead::Damaged;
    } else if ((info.st_mode & 077) != 0 && fchmod(fd, 0600) == 0) {
        Log::Warning("SecurePrefs: key file {} was open to other users; restricted it to its owner", file.string());
    }
    close(fd);
    return result;
}

// Puts the written temp file at `file` unless one is there already (false with EEXIST). A hard link does
// both in one step; a browser's file system has no links, and there one page's one thread is the only
// writer, so a check before the rename is as sure.
bool PlaceKey(const std::filesystem::path& temp, const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    if (access(file.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(temp.c_str(), file.c_str()) == 0;
#else
    return link(temp.c_str(), file.c_str()) == 0;
#endif
}

// Written whole under a private name, then linked into place: no reader ever sees half a key, and of two
// processes racing only one publishes (link fails with EEXIST for the other).
KeyWrite PublishKey(const std::filesystem::path& file, const Secret& secret, std::string& reason) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(getpid());
    // A temp file left behind by an earlier process with the same id would make O_EXCL fail.
    unlink(temp.c_str());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return KeyWrite::Failed;
    }
    // Synced before it gets its real name, so that a crash does not leave that name with missing
    // contents.
    const bool written = fchmod(fd, 0600) == 0 && WriteAll(fd, secret.data(), secret.size()) && fsync(fd) == 0;
    // close and unlink may change errno, so it is kept first.
    const int writeError = errno;
    close(fd);
    if (!written) {
        unlink(temp.c_str());
        reason = std::strerror(writeError);
        return KeyWrite::Failed;
    }
    const bool linked = PlaceKey(temp, file);
    const int linkError = errno;
    // After a link this drops the spare name and the file stays under its real one; after a rename
    // there is nothing left to remove.
    unlink(temp.c_str());
    if (!linked) {
        if (linkError == EEXIST) return KeyWrite::Exists;
        reason = std::strerror(linkError);
        return KeyWrite::Failed;
    }
    // Syncing the directory makes the new name itself durable, not just the contents.
    const int dir = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return KeyWrite::Published;
}

// Low byte first, 0x01020304 as 04 03 02 01, so a tag does not depend on the machine's byte order.
void AppendLittleEndian(crypto_auth_hmacsha512256_state& state, std::uint32_t word) {
    const unsigned char bytes[4] = {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16),
                                    std::uint8_t(word >> 24)};
    crypto_auth_hmacsha512256_update(&state, bytes, sizeof bytes);
}

}  // namespace

EntryMac::Loaded EntryMac::LoadOrCreate(const std::filesystem::path& keyFile) {
    if (sodium_init() < 0) {
        Log::Error("SecurePrefs: the cryptography library failed to start");
        return {};
    }
    std::unique_ptr<EntryMac> mac(new EntryMac);
    std::string reason;
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (ReadKey(keyFile, mac->secret, reason)) {
            case KeyRead::Ok: return {std::move(mac), false};
            case KeyRead::Missing: break;
            case KeyRead::Failed:
                Log::Error("SecurePrefs: cannot read key file {}: {}", keyFile.string(), reason);
                return {};
            case KeyRead::Damaged:
                // PlaceKey does not replace a file, so the damaged one has to give up its name
                // before a new key can be published.
                if (!MoveAside(keyFile)) return {};
                Log::Error("SecurePrefs: key file {} is damaged; moved it aside and made a new key", keyFile.string());
                break;
        }
        crypto_auth_hmacsha512256_keygen(mac->secret.data());
        switch (PublishKey(keyFile, mac->secret, reason)) {
            case KeyWrite::Published: return {std::move(mac), true};
            case KeyWrite::Exists: continue;  // another process made one first: use theirs
            case KeyWrite::Failed:
                Log::Error("SecurePrefs: cannot create key file {}: {}", keyFile.string(), reason);
                return {};
        }
    }
    Log::Error("SecurePrefs: key file {} keeps changing under us", keyFile.string());
    return {};
}

EntryMac::~EntryMac() { sodium_memzero(secret.data(), secret.size()); }

// Message: format, type tag, key length, key, value. The value comes last, so only the key needs a length.
MacTag EntryMac::Sign(std::string_view key, const PrefsValue& value) const {
    crypto_auth_hmacsha512256_state state;
    crypto_auth_hmacsha512256_init(&state, secret.data(), secret.size());
    // The index is 0 for int, 1 for float and 2 for string; reordering the variant's alternatives
    // would invalidate stored tags.
    const unsigned char header[2] = {kMessageFormat, std::uint8_t(value.index())};
    crypto_auth_hmacsha512256_update(&state, header, sizeof header);
    // The length keeps key "ab" with string "c" apart from key "a" with string "bc". For key "hp"
    // and int 5 the whole message is 01 00, 02 00 00 00, 68 70, 05 00 00 00.
    AppendLittleEndian(state, std::uint32_t(key.size()));
    crypto_auth_hmacsha512256_update(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    if (const int* i = std::get_if<0>(&value)) AppendLittleEndian(state, std::uint32_t(*i));
    if (const float* f = std::get_if<1>(&value)) AppendLittleEndian(state, std::bit_cast<std::uint32_t>(*f));
    if (const std::string* s = std::get_if<2>(&value))
        crypto_auth_hmacsha512256_update(&state, reinterpret_cast<const unsigned char*>(s->data()), s->size());
    MacTag tag(crypto_auth_hmacsha512256_BYTES);
    crypto_auth_hmacsha512256_final(&state, tag.data());
    // The hash state is derived from the secret, so it is wiped as well.
    sodium_memzero(&state, sizeof state);
    return tag;
}

bool EntryMac::Verify(const StoredEntry& entry) const {
    // crypto_verify_32 reads 32 bytes from both sides, so a tag of another size has to be turned
    // away first. It returns 0 on a match.
    if (entry.mac.size() != crypto_auth_hmacsha512256_BYTES) return false;
    const MacTag expected = Sign(entry.key, entry.value);
    return crypto_verify_32(entry.mac.data(), expected.data()) == 0;
}

}  // namespace engine
