#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log/Log.h"

// What every fuzz target shares: the input as text, a scratch file for readers that take a
// path, and a log that swallows the one line each rejected input earns.
namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A file of this process's own in memory-backed storage, rewritten by each input; `name` may
// hold folders below the scratch folder.
class ScratchFile {
  public:
    explicit ScratchFile(std::string_view name) {
        std::error_code error;
        const bool shm = std::filesystem::is_directory("/dev/shm", error);
        _dir = (shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
               ("ember-fuzz-" + std::to_string(getpid()));
        _path = _dir / name;
        std::filesystem::create_directories(_path.parent_path(), error);
    }
    ~ScratchFile() {
        std::error_code error;
        std::filesystem::remove_all(_dir, error);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& Write(std::string_view text) {
        std::ofstream(_path, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
        return _path;
    }
    const std::filesystem::path& Path() const { return _path; }
    const std::filesystem::path& Folder() const { return _dir; }

  private:
    std::filesystem::path _dir;
    std::filesystem::path _path;
};

}  // namespace fuzz
