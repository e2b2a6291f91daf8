#pragma once

// Registers every template the game loads by resource path ("Popup/Win", "UI/Toast"), so the
// popup manager can show a popup without knowing its class. Safe to call more than once.
void RegisterResources();
