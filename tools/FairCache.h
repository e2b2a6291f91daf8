#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>

#include "levels/rules/FairPlay.h"

// Fairness games already played, kept on disk under --cache DIR so that report, lint and a
// second look at a list share them: a level's games are played again only when its file, the
// games' options or the tool itself changed. Without --cache nothing is kept.
class FairCache {
  public:
    static void AddOption(CLI::App& app);

    // The key of one level's games; empty when no cache is in use.
    static std::string Key(const std::filesystem::path& level, const FairPlay::Options& options);
    static std::optional<FairPlay::Result> Find(const std::string& key);
    static void Keep(const std::string& key, const FairPlay::Result& result);
};
