#pragma once

#include <nlohmann/json_fwd.hpp>

enum class LimitType { Time = 0, Move = 1 };

// How a level is limited: a countdown of LimitValue seconds, or nothing (Move).
struct LimitData {
    LimitType Type = LimitType::Move;
    float LimitValue = 0;

    bool operator==(const LimitData&) const = default;
};

void to_json(nlohmann::json& j, const LimitData& v);
void from_json(const nlohmann::json& j, LimitData& v);
