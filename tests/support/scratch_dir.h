#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder under `base` (the system's temporary folder by default), removed with its
// contents afterwards.
// Each one has its own name, so test runs of several checkouts at once never share files.
class ScratchDir {
  public:
    explicit ScratchDir(
        const std::string& prefix = "ember",
        const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = base / (prefix + "-XXXXXX");
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};
