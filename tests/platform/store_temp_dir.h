#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class StoreTempDir {
  public:
    StoreTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ember-store-XXXXXX");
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
