#pragma once

#include "core/Configs.h"
#include "core/Signal.h"
#include "core/SingletonDontDestroy.h"

// The game's event bus. Every channel and operation is class-level, usable before any scene
// object exists. An emit runs each handler subscribed to the type at once, in subscription
// order, before it returns (see Signal for snapshot and nesting rules).
//
// Handlers are identified for removal as Handler documents: (receiver, member function),
// a free function, or (receiver, name) for a lambda. Removal takes away the most recent
// subscription with that identity.
class EventManager : public SingletonDontDestroy<EventManager> {
  public:
    enum class EVENT_TYPE : int {
        RESET = 0,
        LEVEL_START = 1,
        WIN_LOSE = 2,
        MERGE = 3,
        GAME_STATE = 4,
        COIN_CHANGE = 5,
        HEART_CHANGE = 6,
        REVIVE = 7,
        SETTING_CHANGE = 8,
        CLAIM_TASK = 9,
        OPEN_CHEST = 10,
        WATCH_ADS = 11,
        MERGE_ANY_ITEM = 12,
        ACTIVE_BOOSTER1 = 13,
        ACTIVE_BOOSTER2 = 14,
        ACTIVE_BOOSTER3 = 15,
        ACTIVE_BOOSTER4 = 16,
        ACTIVE_ANY_BOOSTER = 17,
        SPAWN_STAGE = 18,
        AMOUNT_BOOSTER_CHANGE = 19,
        OUTFIT_CHANGE = 20,
        RESERVED = 21,
        AVATAR_CHANGE = 22,
        SHIPPER_COMPLETE = 23,
        DAILY_REWARD_CLAIM = 24,
        TASK_UPDATE = 25,
        ANY_OUTFIT_CHANGE = 26,
        BUY_HEART = 27,
        HIDE_POPUP = 28,
    };

    // Typed channels.
    static inline Signal<bool> OnWinLose;  // true: the level was won
    static inline Signal<int> OnMerge;     // the skewer kind that merged
    static inline Signal<Configs::GameState> OnGameStateChange;
    static inline Signal<int> OnOutfitChange;  // the Configs::SKIN_SLOT that changed

    // Untyped channels, one per remaining type.
    static inline Signal<> OnReset;
    static inline Signal<> OnLevelStart;
    static inline Signal<> OnCoinChange;
    static inline Signal<> OnHeartChange;
    static inline Signal<> OnRevive;
    static inline Signal<> OnSetting;
    static inline Signal<> OnClaimAnyRewardTask;
    static inline Signal<> OnOpenChest;
    static inline Signal<> OnWatchAds;
    static inline Signal<> OnMergeAnyItem;
    static inline Signal<> OnActiveBooster1;
    static inline Signal<> OnActiveBooster2;
    static inline Signal<> OnActiveBooster3;
    static inline Signal<> OnActiveBooster4;
    static inline Signal<> OnActiveAnyBooster;
    static inline Signal<> OnSpawnStage;
    static inline Signal<> OnAmountBoosterChange;
    static inline Signal<> OnReserved;
    static inline Signal<> OnAvatarChange;
    static inline Signal<> OnShipperComplete;
    static inline Signal<> OnDailyRewardClaim;
    static inline Signal<> OnTaskUpdate;
    static inline Signal<> OnAnyOutfitChange;
    static inline Signal<> OnBuyHeart;
    static inline Signal<> OnHidePopup;

    // Subscribes to the untyped channel of types 0, 1, 5-19 and 21-26; any other type
    // (typed ones, BUY_HEART, HIDE_POPUP, out of range) is ignored. BUY_HEART and HIDE_POPUP
    // are reached through OnBuyHeart and OnHidePopup.
    static void AddEvent(EVENT_TYPE type, Handler<> handler);
    // Subscribes to OnWinLose when the type is WIN_LOSE; ignored otherwise. Such a handler is
    // removed through OnWinLose.Remove.
    static void AddEvent(EVENT_TYPE type, Handler<bool> handler);
    static void RemoveEvent(EVENT_TYPE type, const Handler<>& handler);

    // Untyped types 0, 1, 5-19 and 21-28; nothing for typed or unknown types.
    static void EmitEvent(EVENT_TYPE type);
    // MERGE, OUTFIT_CHANGE and GAME_STATE (the value as a Configs::GameState); nothing else.
    static void EmitEvent(EVENT_TYPE type, int value);
    // WIN_LOSE only.
    static void EmitEvent(EVENT_TYPE type, bool value);

  private:
    // The untyped channel of `type`, or null when it has none.
    static Signal<>* UntypedChannel(EVENT_TYPE type);
    static Signal<>* SubscribableChannel(EVENT_TYPE type);
};
