#pragma once

struct BoosterBar;
class BoosterDataSO;

// The gameplay screen's tutorial canvas, over the board and the booster bar and under the
// popups: the spotlight's four panels and hand, and one inactive introduction per booster,
// registered under its tutorial anchor kind until its level switches it on.
void BuildTutorialLayer(const BoosterBar& bar, const BoosterDataSO* boosterData);
