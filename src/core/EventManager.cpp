/*
 * Translates an event type into the signal that carries it. Subscribing, unsubscribing and
 * emitting without a value share one type-to-channel switch, with a narrower filter in front for
 * the first two. Events that carry a value bypass that switch and are matched in the overload for
 * their payload type. A type that does not fit the chosen overload is dropped silently, so a wrong
 * pairing shows up only as handlers that never run.
 */
#include "core/EventManager.h"

using EVENT_TYPE = EventManager::EVENT_TYPE;

Signal<>* EventManager::UntypedChannel(EVENT_TYPE type) {
    switch (type) {
        case EVENT_TYPE::RESET:
            return &OnReset;
        case EVENT_TYPE::LEVEL_START:
            return &OnLevelStart;
        case EVENT_TYPE::COIN_CHANGE:
            return &OnCoinChange;
        case EVENT_TYPE::HEART_CHANGE:
            return &OnHeartChange;
        case EVENT_TYPE::REVIVE:
            return &OnRevive;
        case EVENT_TYPE::SETTING_CHANGE:
            return &OnSetting;
        case EVENT_TYPE::CLAIM_TASK:
            return &OnClaimAnyRewardTask;
        case EVENT_TYPE::OPEN_CHEST:
            return &OnOpenChest;
        case EVENT_TYPE::WATCH_ADS:
            return &OnWatchAds;
        case EVENT_TYPE::MERGE_ANY_ITEM:
            return &OnMergeAnyItem;
        case EVENT_TYPE::ACTIVE_BOOSTER1:
            return &OnActiveBooster1;
        case EVENT_TYPE::ACTIVE_BOOSTER2:
            return &OnActiveBooster2;
        case EVENT_TYPE::ACTIVE_BOOSTER3:
            return &OnActiveBooster3;
        case EVENT_TYPE::ACTIVE_BOOSTER4:
            return &OnActiveBooster4;
        case EVENT_TYPE::ACTIVE_ANY_BOOSTER:
            return &OnActiveAnyBooster;
        case EVENT_TYPE::SPAWN_STAGE:
            return &OnSpawnStage;
        case EVENT_TYPE::AMOUNT_BOOSTER_CHANGE:
            return &OnAmountBoosterChange;
        case EVENT_TYPE::RESERVED:
            return &OnReserved;
        case EVENT_TYPE::AVATAR_CHANGE:
            return &OnAvatarChange;
        case EVENT_TYPE::SHIPPER_COMPLETE:
            return &OnShipperComplete;
        case EVENT_TYPE::DAILY_REWARD_CLAIM:
            return &OnDailyRewardClaim;
        case EVENT_TYPE::TASK_UPDATE:
            return &OnTaskUpdate;
        case EVENT_TYPE::ANY_OUTFIT_CHANGE:
            return &OnAnyOutfitChange;
        case EVENT_TYPE::BUY_HEART:
            return &OnBuyHeart;
        case EVENT_TYPE::HIDE_POPUP:
            return &OnHidePopup;
        // These carry a value, so their signals have another type and cannot be returned as
        // Signal<>*. A new untyped event needs its own case above, or both emitting and
        // subscribing by type do nothing.
        case EVENT_TYPE::WIN_LOSE:
        case EVENT_TYPE::MERGE:
        case EVENT_TYPE::GAME_STATE:
        case EVENT_TYPE::OUTFIT_CHANGE:
            return nullptr;
    }
    // Reached only by a value cast from outside the enumeration.
    return nullptr;
}

Signal<>* EventManager::SubscribableChannel(EVENT_TYPE type) {
    // Narrows subscribing and removing only; EmitEvent asks UntypedChannel directly, so both types
    // can still be raised by type.
    if (type == EVENT_TYPE::BUY_HEART || type == EVENT_TYPE::HIDE_POPUP) return nullptr;
    return UntypedChannel(type);
}

void EventManager::AddEvent(EVENT_TYPE type, Handler<> handler) {
    if (Signal<>* channel = SubscribableChannel(type)) channel->Add(std::move(handler));
}

void EventManager::AddEvent(EVENT_TYPE type, Handler<bool> handler) {
    if (type == EVENT_TYPE::WIN_LOSE) OnWinLose.Add(std::move(handler));
}

void EventManager::RemoveEvent(EVENT_TYPE type, const Handler<>& handler) {
    // Uses the same lookup as AddEvent, so a handler is searched for in the very channel it was
    // added to.
    if (Signal<>* channel = SubscribableChannel(type)) channel->Remove(handler);
}

void EventManager::EmitEvent(EVENT_TYPE type) {
    if (Signal<>* channel = UntypedChannel(type)) channel->Raise();
}

// The argument's C++ type picks the overload: WIN_LOSE with `true` reaches OnWinLose, but with the
// integer 1 it lands here and falls to the default.
void EventManager::EmitEvent(EVENT_TYPE type, int value) {
    switch (type) {
        case EVENT_TYPE::MERGE:
            OnMerge.Raise(value);
            break;
        case EVENT_TYPE::OUTFIT_CHANGE:
            OnOutfitChange.Raise(value);
            break;
        case EVENT_TYPE::GAME_STATE:
            OnGameStateChange.Raise(static_cast<Configs::GameState>(value));
            // The cast is unchecked: 1 arrives as PAUSED, and a number outside the enumeration
            // reaches the handlers unchanged.
            break;
        default:
            break;
    }
}

void EventManager::EmitEvent(EVENT_TYPE type, bool value) {
    if (type == EVENT_TYPE::WIN_LOSE) OnWinLose.Raise(value);
}
