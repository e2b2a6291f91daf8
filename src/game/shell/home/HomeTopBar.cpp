/*
 * Keeps the heart count, heart timer and coin count on screen up to date. Heart and coin events
 * redraw them at once, and a loop started in OnEnable redraws them at a fixed interval because the
 * timer text changes without an event.
 */
#include "game/shell/home/HomeTopBar.h"

#include <string>

#include "core/EventManager.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/HeartManager.h"
#include "platform/ui/Text.h"

using namespace engine;

void HomeTopBar::SetTexts(Text* heartCount, Text* heartTime, Text* coinCount) {
    _heartCountTxt = heartCount;
    _heartTimeTxt = heartTime;
    _coinCountTxt = coinCount;
}

void HomeTopBar::OnEnable() {
    EventManager::OnHeartChange.Add({this, &HomeTopBar::Redraw});
    EventManager::OnCoinChange.Add({this, &HomeTopBar::Redraw});
    StartRoutine(RedrawLoop());
}

// Mirrors OnEnable: each listener added there is removed here, so switching the bar off and on
// does not register it twice.
void HomeTopBar::OnDisable() {
    EventManager::OnHeartChange.Remove({this, &HomeTopBar::Redraw});
    EventManager::OnCoinChange.Remove({this, &HomeTopBar::Redraw});
}

void HomeTopBar::Redraw() {
    if (_heartCountTxt) _heartCountTxt->SetText(std::to_string(CommonData::Heart()));
    if (_heartTimeTxt) _heartTimeTxt->SetText(HeartManager::HeartTimeText());
    if (_coinCountTxt) _coinCountTxt->SetText(std::to_string(CurrencyData::Coin()));
}

Routine HomeTopBar::RedrawLoop() {
    while (true) {
        Redraw();
        co_await Wait::RealSeconds(REFRESH_INTERVAL);
    }
}
