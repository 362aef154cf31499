/*
 * Moves a damaged file out of the way by renaming it, counting up from 1 until a name is unused.
 */
#include "engine/prefs/PrefsFiles.h"

#include "engine/core/Log.h"

#include <string>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        // Appended to the full name: prefs.db becomes prefs.db.corrupt-1.
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (!ec) return aside;
        Log::Error("Prefs: cannot move damaged file {} aside: {}", file.string(), ec.message());
        return std::nullopt;
    }
}

}  // namespace engine
