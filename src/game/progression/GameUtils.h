#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/progression/RewardData.h"

class SkinDataSO;

// Turns reward records into changes of the player's profile.
namespace GameUtils {

// Grants every record in order; skins unlocked by SkinRandom records are appended to
// `skinsData` when one is given. Counts saturate instead of wrapping past the integer range.
void GetReward(const std::vector<RewardData>& rewards, std::vector<const SkinDataSO*>* skinsData);

// Grants one record's kind and amount only (its skewer kinds and random skins are left out).
void GetAmountReward(RewardType type, int amount);

// A random skin whose unlock key is not in the store, or null when every skin has one.
const SkinDataSO* GetRandomSkin();

// Opens the reward-collect popup listing `rewards` (and `additions`: sprite to amount).
void ShowPopupReward(const std::vector<RewardData>& rewards,
                     const std::map<std::string, int>* additions = nullptr);

// a + b, held within the int range.
int SaturatingAdd(int a, int b);

}  // namespace GameUtils
