/*
 * Makes, checks and stores the id. LoadOrCreateDeviceId accepts a stored first line only if
 * IsDeviceId passes it, and otherwise writes a new id over the file. A failed write is only
 * logged, so the caller gets a valid id either way.
 */
#include "game/platform/DeviceIdentifier.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace velmora {

std::string NewDeviceId() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device source;
    std::string id(32, '0');
    // 16 divides the generator's range evenly, so no digit is favoured; 32 digits of 4 bits give
    // 128 random bits.
    for (char& c : id) c = digits[source() % 16];
    return id;
}

bool IsDeviceId(const std::string& text) {
    // Upper-case digits fail too, so an id edited to "ABC..." counts as damaged.
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& file) {
    if (file.empty()) return NewDeviceId();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::string stored;
        // getline drops the line break that was written after the id, which leaves exactly 32
        // characters to check.
        std::getline(in, stored);
        if (IsDeviceId(stored)) return stored;
        engine::Log::Error("Device id file {} is damaged; a new id replaces it", file.string());
    }
    std::string id = NewDeviceId();
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out) engine::Log::Error("Cannot write the device id to {}; it holds for this run only", file.string());
    return id;
}

}  // namespace velmora
