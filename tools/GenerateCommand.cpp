/*
 * Turns a design file into level files and the list that names them. Generate loads the item table
 * and the designs, keeps those asked for, and lets a pool of threads call GenerateOne on each.
 * After the threads are joined it writes the level list, and any failure on the way makes the exit
 * code 1.
 */
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "Commands.h"
#include "Workers.h"
#include "levels/rules/LevelDesign.h"
#include "levels/rules/LevelGenerator.h"
#include "platform/json/JsonText.h"

namespace {

struct GenerateArgs {
    std::string Designs;
    std::string OutDir = EMBER_ASSET_DIR "/data";
    std::string Items = EMBER_ASSET_DIR "/data/ItemDataSO.json";
    std::vector<std::string> Only;
};

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

// Runs on several workers at once, so it writes only to its own level's file and shares the design
// and item table read-only. False means that no level file was written properly, and the caller
// counts it as one failure.
bool GenerateOne(const LevelDesign& design, const ItemDataSO& items,
                 const std::filesystem::path& outDir) {
    // Every candidate would come out empty, which reads like a board too hard to prove.
    if (!LevelGenerator::KindsLookApart(design, items)) {
        std::fprintf(stderr, "%s: the item table has no %d kinds that look apart\n",
                     design.Id.c_str(), LevelGenerator::KindsAsked(design));
        return false;
    }
    const auto level = LevelGenerator::Generate(design, items);
    if (!level) {
        std::fprintf(stderr, "%s: no candidate was winnable and hard enough\n", design.Id.c_str());
        return false;
    }
    const auto& config = level->Stage.Config;
    // Three skewers go into each merge, so 12 merges print as 36 skewers. The number in brackets
    // is the drags beyond one per merge: 15 drags for 12 merges print as +3.
    std::printf(
        "%-12s trays %2zu kinds %2zu skewers %3d merges %2d moves %2zu (+%d) states %7zu limit "
        "%s\n",
        design.Id.c_str(), config.TrayData.size(), config.ItemSet.size(), level->Merges * 3,
        level->Merges, level->Plan.Plan.size(), level->Plan.Drags() - level->Merges,
        level->Plan.StatesSearched,
        config.LimitData.Type == LimitType::Time
            ? std::to_string(static_cast<int>(config.LimitData.LimitValue)).c_str()
            : "none");
    if (design.FairChecks > 0)
        std::printf("%-12s visible-info player clears %d of %d, %d in time\n", design.Id.c_str(),
                    level->Fair.Wins, level->Fair.Games, level->Fair.WinsInTime);
    // Flushed per level so that progress shows during a long run even when the output goes to a
    // pipe or file.
    std::fflush(stdout);
    return WriteText(outDir / "levels" / (design.Id + ".json"), level->Stage.ToJsonText());
}

int Generate(const GenerateArgs& args) {
    const auto items = ItemDataSO::Load(args.Items);
    if (!items) {
        std::fprintf(stderr, "%s\n", items.Error().c_str());
        return 1;
    }
    std::string problem;
    const std::optional<nlohmann::json> json = engine::ReadJsonFile(args.Designs, problem);
    if (!json || !json->contains("designs")) {
        // Two failures share this branch: a file that could not be read reports its own problem,
        // while readable JSON without "designs" gets the fixed text.
        std::fprintf(stderr, "%s: %s\n", args.Designs.c_str(),
                     json ? "not a design file" : problem.c_str());
        return 1;
    }
    const std::set<std::string> only(args.Only.begin(), args.Only.end());
    const std::filesystem::path outDir(args.OutDir);
    std::vector<LevelDesign> designs;
    for (const auto& entry : json->at("designs")) {
        auto design = entry.get<LevelDesign>();
        // With no --only ids, every design is kept. An id that matches no design is passed over
        // silently.
        if (only.empty() || only.count(design.Id)) designs.push_back(std::move(design));
    }
    // Each level on its own: one worker a core.
    std::atomic<size_t> next = 0;
    std::atomic<int> failures = 0;
    auto work = [&] {
        // Each fetch of next hands out an index once, so no design is generated twice, and a
        // worker that finishes early simply takes the next. With 3 designs, indexes 0, 1 and 2 are
        // worked on and a worker that gets 3 or more stops.
        for (size_t i = next++; i < designs.size(); i = next++)
            failures += GenerateOne(designs[i], items.Value(), outDir) ? 0 : 1;
    };
    const unsigned threads = Workers();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // The workers use locals of this function by reference, so they must all be joined before it
    // goes on to the list or returns.
    for (auto& thread : pool) thread.join();
    nlohmann::json container;
    // Both lists must be in the design file, since at() throws for an absent key. They are copied
    // whole even under --only, so the container still names levels that this run did not generate;
    // an id "x1" becomes "levels/x1.json".
    for (const char* list : {"allStages", "allStages2"}) {
        container[list] = nlohmann::json::array();
        for (const auto& id : json->at(list))
            container[list].push_back("levels/" + id.get<std::string>() + ".json");
    }
    if (!WriteText(outDir / "StageContainerSO.json", container.dump(2) + "\n")) ++failures;
    return failures == 0 ? 0 : 1;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& exitCode) {
    auto* cmd =
        app.add_subcommand("generate", "make levels from a design file, each proven winnable");
    // The callback runs during parsing, after this function has returned. Its copy of the shared
    // pointer keeps alive the arguments that the options write into; exitCode is held by reference
    // and must outlive the parsing.
    auto args = std::make_shared<GenerateArgs>();
    cmd->add_option("designs", args->Designs, "design file")->required()->check(CLI::ExistingFile);
    cmd->add_option("--out", args->OutDir, "data folder that receives levels/ and the level list");
    cmd->add_option("--only", args->Only, "generate only these level ids");
    cmd->add_option("--items", args->Items, "item table the kinds are chosen from");
    cmd->callback([args, &exitCode] { exitCode = Generate(*args); });
}
