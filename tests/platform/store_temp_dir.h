#pragma once

#include "support/scratch_dir.h"

// A scratch folder for a player's store file.
class StoreTempDir : public ScratchDir {
  public:
    explicit StoreTempDir(
        const std::filesystem::path& base = std::filesystem::temp_directory_path())
        : ScratchDir("ember-store", base) {}

    std::filesystem::path File() const { return Path() / "player.sqlite"; }
};
