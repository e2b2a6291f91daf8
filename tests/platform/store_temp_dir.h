#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh folder under `base` (the system's temporary folder by default), removed with its
// contents afterwards.
class StoreTempDir {
  public:
    explicit StoreTempDir(
        const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = base / "ember-store-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    ~StoreTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    StoreTempDir(const StoreTempDir&) = delete;
    StoreTempDir& operator=(const StoreTempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path File() const { return _path / "player.sqlite"; }

  private:
    std::filesystem::path _path;
};
