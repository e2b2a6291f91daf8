#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/records/StageDataSO.h"
#include "levels/rules/LevelReport.h"

// Reports on many level files at once, on the workers --jobs allows, in the files' order.
struct SurveyedLevel {
    std::filesystem::path File;
    std::string Error;  // load error; the report is empty then
    StageDataSO Stage;
    LevelReport Report;
};

std::vector<SurveyedLevel> Survey(const std::vector<std::filesystem::path>& files,
                                  const FairPlay::Options& fair, bool boosters = true);

// The report's lines for one level.
std::vector<std::string> Describe(const SurveyedLevel& level);

// Seconds the visible-info player needs for 95 % of its cleared boards, by the time rule.
int FairSeconds(const LevelReport& report);
