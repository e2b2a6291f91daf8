/*
 * Checks the game's event channels at two levels: EventManager, which maps numeric types to static
 * channels, and Signal, which holds the handlers and raises them. A handler is identified by its
 * receiver plus a member function or a name, and removal relies on that pair. The EventManager and
 * GameSignal channels outlive each test while the receivers are locals, so whatever a test adds
 * there it must remove again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameSignal.h"
#include "platform/Engine.h"

namespace {

using EVENT_TYPE = EventManager::EVENT_TYPE;

// A subscriber that counts calls and removes what it added when it goes.
struct Counter {
    int calls = 0;
    std::vector<int> ints;
    std::vector<bool> truths;
    void Hit() { ++calls; }
    void OnInt(int v) { ints.push_back(v); }
    void OnTruth(bool v) { truths.push_back(v); }
};

struct TypeRow {
    int value;
    Signal<>* channel;  // the untyped channel, null for the four typed types
    bool subscribable;  // reachable through AddEvent/RemoveEvent
};

// Written as plain numbers, so a changed enum value shows up as a mismatch. Types 2, 3, 4 and 20
// carry a payload and have no untyped channel; 27 and 28 have one, but AddEvent does not reach it.
const TypeRow kTypes[] = {
    {0, &EventManager::OnReset, true},
    {1, &EventManager::OnLevelStart, true},
    {2, nullptr, false},
    {3, nullptr, false},
    {4, nullptr, false},
    {5, &EventManager::OnCoinChange, true},
    {6, &EventManager::OnHeartChange, true},
    {7, &EventManager::OnRevive, true},
    {8, &EventManager::OnSetting, true},
    {9, &EventManager::OnClaimAnyRewardTask, true},
    {10, &EventManager::OnOpenChest, true},
    {11, &EventManager::OnWatchAds, true},
    {12, &EventManager::OnMergeAnyItem, true},
    {13, &EventManager::OnActiveBooster1, true},
    {14, &EventManager::OnActiveBooster2, true},
    {15, &EventManager::OnActiveBooster3, true},
    {16, &EventManager::OnActiveBooster4, true},
    {17, &EventManager::OnActiveAnyBooster, true},
    {18, &EventManager::OnSpawnStage, true},
    {19, &EventManager::OnAmountBoosterChange, true},
    {20, nullptr, false},
    {21, &EventManager::OnReserved, true},
    {22, &EventManager::OnAvatarChange, true},
    {23, &EventManager::OnShipperComplete, true},
    {24, &EventManager::OnDailyRewardClaim, true},
    {25, &EventManager::OnTaskUpdate, true},
    {26, &EventManager::OnAnyOutfitChange, true},
    {27, &EventManager::OnBuyHeart, false},
    {28, &EventManager::OnHidePopup, false},
};

TEST(EventManager, AddEmitRemoveFollowTheTypeTable) {
    for (const TypeRow& row : kTypes) {
        SCOPED_TRACE("type " + std::to_string(row.value));
        const auto type = static_cast<EVENT_TYPE>(row.value);
        Counter c;
        EventManager::AddEvent(type, {&c, &Counter::Hit});
        if (row.channel) {
            // Exact counts work only because the static channels start out empty.
            EXPECT_EQ(row.channel->Count(), row.subscribable ? 1u : 0u);
        }
        EventManager::EmitEvent(type);
        EXPECT_EQ(c.calls, row.subscribable ? 1 : 0);
        EventManager::RemoveEvent(type, {&c, &Counter::Hit});
        // After removal the emit must change nothing, so the count stays where the first emit left
        // it.
        EventManager::EmitEvent(type);
        EXPECT_EQ(c.calls, row.subscribable ? 1 : 0);

        // Emitting runs whatever sits on the channel, however it got there.
        if (row.channel) {
            // Adding directly gets past AddEvent, so types 27 and 28 are covered as well. Of the
            // three emits only the one without a value may arrive, hence the single extra call.
            row.channel->Add({&c, &Counter::Hit});
            EventManager::EmitEvent(type);
            EventManager::EmitEvent(type, 1);
            EventManager::EmitEvent(type, true);
            EXPECT_EQ(c.calls, (row.subscribable ? 1 : 0) + 1);
            // `c` dies at the end of this pass while the channel lives on, so the handler has to
            // go first.
            row.channel->Remove({&c, &Counter::Hit});
            EXPECT_EQ(row.channel->Count(), 0u);
        }
    }
}

TEST(EventManager, ValuesOutsideTheTableAreIgnoredByEveryOperation) {
    Counter c;
    // -1 and 29 lie just outside the table's 0 to 28.
    for (int value : {-1, 29, 1000}) {
        const auto type = static_cast<EVENT_TYPE>(value);
        EventManager::AddEvent(type, {&c, &Counter::Hit});
        EventManager::AddEvent(type, Handler<bool>{&c, &Counter::OnTruth});
        EventManager::EmitEvent(type);
        EventManager::EmitEvent(type, 3);
        EventManager::EmitEvent(type, true);
        EventManager::RemoveEvent(type, {&c, &Counter::Hit});
    }
    EXPECT_EQ(c.calls, 0);
    EXPECT_TRUE(c.truths.empty());
    EXPECT_EQ(EventManager::OnWinLose.Count(), 0u);
}

TEST(EventManager, TypedChannelsRunOnlyWithTheirPayload) {
    Counter merge, outfit, winLose;
    std::vector<Configs::GameState> states;
    EventManager::OnMerge.Add({&merge, &Counter::OnInt});
    EventManager::OnOutfitChange.Add({&outfit, &Counter::OnInt});
    EventManager::AddEvent(EVENT_TYPE::WIN_LOSE, Handler<bool>{&winLose, &Counter::OnTruth});
    // Lambdas cannot be compared, so the receiver and the name "record" identify this handler, and
    // the removal below repeats both.
    EventManager::OnGameStateChange.Add(
        {&states, "record", [&states](Configs::GameState s) { states.push_back(s); }});

    EventManager::EmitEvent(EVENT_TYPE::MERGE);        // no value: nothing
    EventManager::EmitEvent(EVENT_TYPE::MERGE, true);  // wrong payload kind: nothing
    EventManager::EmitEvent(EVENT_TYPE::MERGE, 5);
    EventManager::EmitEvent(EVENT_TYPE::OUTFIT_CHANGE, 2);
    // The integer 2 arrives at the handler as GameState::OVER.
    EventManager::EmitEvent(EVENT_TYPE::GAME_STATE, 2);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, 1);  // an integer is not a truth value
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, true);
    EventManager::EmitEvent(EVENT_TYPE::COIN_CHANGE, 3);  // untyped type with a value: nothing

    EXPECT_EQ(merge.ints, std::vector<int>{5});
    EXPECT_EQ(outfit.ints, std::vector<int>{2});
    EXPECT_EQ(states, std::vector<Configs::GameState>{Configs::GameState::OVER});
    EXPECT_EQ(winLose.truths, std::vector<bool>{true});

    EventManager::OnMerge.Remove({&merge, &Counter::OnInt});
    EventManager::OnOutfitChange.Remove({&outfit, &Counter::OnInt});
    EventManager::OnWinLose.Remove({&winLose, &Counter::OnTruth});
    EventManager::OnGameStateChange.Remove({&states, "record"});
    // Counts are unsigned, so a sum of zero means that each channel is empty.
    EXPECT_EQ(EventManager::OnMerge.Count() + EventManager::OnOutfitChange.Count() +
                  EventManager::OnWinLose.Count() + EventManager::OnGameStateChange.Count(),
              0u);
}

// A bool handler offered for another type must not land on OnWinLose, and a handler without an
// argument must not join it. All three additions are refused, so there is nothing to clean up.
TEST(EventManager, TruthHandlersOnlyJoinWinLose) {
    Counter c;
    EventManager::AddEvent(EVENT_TYPE::MERGE, Handler<bool>{&c, &Counter::OnTruth});
    EventManager::AddEvent(EVENT_TYPE::COIN_CHANGE, Handler<bool>{&c, &Counter::OnTruth});
    EventManager::AddEvent(EVENT_TYPE::WIN_LOSE, {&c, &Counter::Hit});  // no argument: ignored
    EXPECT_EQ(EventManager::OnWinLose.Count(), 0u);
    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, false);
    EXPECT_EQ(c.calls, 0);
    EXPECT_TRUE(c.truths.empty());
}

TEST(Signal, RunsInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Signal<> signal;
    std::string order;
    signal.Add({&order, "a", [&] { order += 'a'; }});
    signal.Add({&order, "b", [&] { order += 'b'; }});
    signal.Add({&order, "a", [&] { order += 'a'; }});
    signal.Raise();
    EXPECT_EQ(order, "aba");

    // Removal takes the most recent subscription of the same handler.
    signal.Remove({&order, "a"});
    order.clear();
    signal.Raise();
    // "ab" and not "ba" shows that the later of the two "a" entries went.
    EXPECT_EQ(order, "ab");
    // A removal that matches nothing leaves the channel as it was: neither an unknown name nor a
    // known name with another receiver takes an entry away.
    signal.Remove({&order, "missing"});
    signal.Remove({&signal, "a"});  // same name, other receiver
    EXPECT_EQ(signal.Count(), 2u);
}

// Both counters subscribe the same member function, so only the receiver tells them apart.
TEST(Signal, RemovalMatchesReceiverAndOperation) {
    Signal<> signal;
    Counter a, b;
    signal.Add({&a, &Counter::Hit});
    signal.Add({&b, &Counter::Hit});
    signal.Remove({&a, &Counter::Hit});
    signal.Raise();
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);

    // Static, because a lambda that converts to a plain function pointer cannot capture. It is
    // zeroed separately so that a repeated run starts afresh.
    static int freeCalls;
    freeCalls = 0;
    void (*freeFunction)() = [] { ++freeCalls; };
    signal.Add(freeFunction);
    signal.Raise();
    signal.Remove(freeFunction);
    signal.Raise();
    EXPECT_EQ(freeCalls, 1);
    // `b` stays subscribed through all three raises, while the free function sees only the middle
    // one.
    EXPECT_EQ(b.calls, 3);
}

TEST(Signal, ChangesDuringARaiseOnlyAffectLaterRaises) {
    Signal<> signal;
    std::string order;
    auto late = [&] { order += 'L'; };
    // 'x' removes itself and 'y', and adds 'L'; all of the current snapshot still runs.
    signal.Add({&order, "x", [&] {
                    order += 'x';
                    signal.Remove({&order, "x"});
                    signal.Remove({&order, "y"});
                    signal.Add({&order, "L", late});
                }});
    signal.Add({&order, "y", [&] { order += 'y'; }});
    signal.Raise();
    // 'y' still runs although 'x' has just removed it, and 'L' waits, because the raise works on
    // the handlers present when it began.
    EXPECT_EQ(order, "xy");
    order.clear();
    signal.Raise();
    EXPECT_EQ(order, "L");
}

// Raise(1) logs 1, then the nested Raise(2) runs both handlers and logs 2 and 20. Only then does
// the outer raise reach "second" and log 10.
TEST(Signal, ANestedRaiseFinishesBeforeTheOuterOneGoesOn) {
    Signal<int> signal;
    std::vector<int> seen;
    signal.Add({&seen, "first", [&](int v) {
                    seen.push_back(v);
                    if (v == 1) signal.Raise(2);
                }});
    signal.Add({&seen, "second", [&](int v) { seen.push_back(10 * v); }});
    signal.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 10}));
}

TEST(Signal, EmptyChannelsAreSafe) {
    Signal<> signal;
    signal.Raise();
    signal.Remove({&signal, "none"});
    // These static channels have no subscribers here, so the emits only have to return.
    EventManager::EmitEvent(EVENT_TYPE::RESET);
    EventManager::EmitEvent(EVENT_TYPE::MERGE, 1);
    EXPECT_EQ(signal.Count(), 0u);
}

class Listener : public engine::Component {
  public:
    int calls = 0;
    void OnCoin() { ++calls; }
};

// Lets the next test subscribe a derived object through a member function of its base class.
class DerivedListener : public Listener {};

TEST(Signal, ADestroyedReceiverIsNeverCalled) {
    engine::Engine engine;
    auto* object = engine.CreateObject("listener");
    auto* listener = object->AddComponent<DerivedListener>();
    Signal<> signal;
    signal.Add({listener, &Listener::OnCoin});  // member of a base class
    signal.Add({listener, "lambda", [listener] { ++listener->calls; }});
    signal.Raise();
    EXPECT_EQ(listener->calls, 2);

    engine.Destroy(object);  // memory lives until the end of the frame
    signal.Raise();
    // The signal notices the destroyed receiver by itself and skips both the member function and
    // the lambda.
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(signal.Count(), 2u) << "a forgotten subscription still shows";
    // Removal still works with the destroyed receiver's pointer: no frame has ended yet, and the
    // signal kept both entries.
    signal.Remove({listener, &Listener::OnCoin});
    signal.Remove({listener, "lambda"});
    EXPECT_EQ(signal.Count(), 0u);
}

// Waits for one raise, logs its value and ends. Both parameters are references kept in the
// coroutine, so the signal and the log must outlive the routine.
engine::Routine AwaitWin(Signal<bool>& signal, std::vector<std::string>& log) {
    const std::optional<bool> won = co_await signal.Next();
    log.push_back(*won ? "resumed won" : "resumed lost");
}

TEST(Signal, ARoutineAwaitingTheNextRaiseResumesInItsTurnOnce) {
    engine::Engine engine;
    auto* host = engine.CreateObject("host")->AddComponent<DerivedListener>();
    Signal<bool> signal;
    std::vector<std::string> log;
    signal.Add({&log, "first", [&](bool) { log.push_back("first"); }});
    // The routine runs to its co_await at once and so takes its place between "first" and "last".
    host->StartRoutine(AwaitWin(signal, log));
    signal.Add({&log, "last", [&](bool) { log.push_back("last"); }});
    signal.Raise(true);
    // Nobody waits any more, so this raise reaches only the two ordinary handlers, and the
    // finished wait leaves no entry in the count.
    signal.Raise(false);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "resumed won", "last", "first", "last"}));
    EXPECT_EQ(signal.Count(), 2u);
}

TEST(GameSignal, ItemSignalsCarryTheSkewer) {
    // A made-up address that is only passed along and compared; it must never be dereferenced.
    auto* skewer = reinterpret_cast<ItemController*>(0x10);
    std::vector<ItemController*> picked;
    int anyDrops = 0;
    GameSignal::Item::OnDragItem.Add(
        {&picked, "picked", [&](ItemController* item) { picked.push_back(item); }});
    GameSignal::Item::OnDropAnyItem.Add({&anyDrops, "drops", [&] { ++anyDrops; }});
    GameSignal::Item::OnDragItem.Raise(skewer);
    GameSignal::Item::OnDropAnyItem.Raise();
    // Raised to show that OnDropItem is a channel of its own: `anyDrops` stays at 1 and `picked`
    // gains nothing.
    GameSignal::Item::OnDropItem.Raise(skewer);
    EXPECT_EQ(picked, std::vector<ItemController*>{skewer});
    EXPECT_EQ(anyDrops, 1);
    GameSignal::Item::OnDragItem.Remove({&picked, "picked"});
    GameSignal::Item::OnDropAnyItem.Remove({&anyDrops, "drops"});
}

}  // namespace
