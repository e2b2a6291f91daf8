/*
 * Adds a subcommand that loads the item table once, then checks each level file against it and
 * prints the report lines. A table that fails to load ends the command with exit code 1 before a
 * level is looked at. A level that does not pass sets the same code, but the remaining files are
 * still checked.
 */
#include <cstdio>
#include <memory>

#include "Commands.h"
#include "levels/records/ItemDataSO.h"
#include "levels/rules/LevelCheck.h"

void AddValidateCommand(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("validate", "check level files against the level rules");
    auto files = std::make_shared<std::vector<std::string>>();
    auto items = std::make_shared<std::string>(EMBER_ASSET_DIR "/data/ItemDataSO.json");
    cmd->add_option("files", *files, "level files")->required()->check(CLI::ExistingFile);
    cmd->add_option("--items", *items, "item table whose pictures the ids must have");
    cmd->callback([files, items, &exitCode] {
        auto table = ItemDataSO::Load(*items);
        if (!table) {
            std::fprintf(stderr, "%s\n", table.Error().c_str());
            exitCode = 1;
            return;
        }
        for (const auto& file : *files) {
            const auto report = LevelCheck::Validate(file, &table.Value());
            for (const auto& line : report.Lines) std::printf("%s\n", line.c_str());
            if (!report.Passed) exitCode = 1;
        }
    });
}
