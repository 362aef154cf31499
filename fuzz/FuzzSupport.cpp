/*
 * Gives each input an emptied folder and a new engine, and clears both away afterwards. The
 * folder's name carries the process id, so fuzzing processes running side by side keep apart,
 * while worlds within one process share it and must not overlap.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <fstream>

namespace velmora_fuzz {
namespace {

std::filesystem::path ProcessRoot() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(getpid()));
    return root;
}

}  // namespace

FuzzWorld::FuzzWorld() : root(ProcessRoot()), engine_(std::make_unique<engine::Engine>()) {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    std::filesystem::create_directories(root / "data", ec);
    engine_->dataDirectory = root / "data";
    engine::Resources::SetRoot(root);
}

FuzzWorld::~FuzzWorld() {
    // The engine goes first, while its data directory and the log capture still exist.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

std::filesystem::path FuzzWorld::Write(const std::string& relative, const uint8_t* data, size_t size) const {
    const std::filesystem::path file = root / relative;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return file;
}

}  // namespace velmora_fuzz
