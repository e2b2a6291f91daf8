// The player's wealth against a small model of it: random runs of play, purchases, claims,
// clock moves and kills at any store write, checked after every step. A failing run prints its
// seed and the shortest list of steps that still fails. EMBER_WEALTH_RUNS sets how many runs.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/BoosterData.h"
#include "game/progression/ChestData.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/ChestPopup.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/DailyTaskManager.h"
#include "game/progression/HeartManager.h"
#include "game/progression/PlayerClock.h"
#include "game/progression/RewardAssets.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UserData.h"
#include "game/progression/Wealth.h"
#include "platform/log/Log.h"
#include "progression_fixture.h"
#include "support/CrashingStore.h"

namespace {

using engine::kTicksPerDay;
using engine::kTicksPerMinute;
using engine::Ticks;
using EVENT_TYPE = EventManager::EVENT_TYPE;

// Written out here instead of read from Configs, so the model does not follow the game when its
// heart capacity changes.
constexpr int kCapacity = 5;
constexpr int kHeartPrice = 100;
constexpr int kBoosterPrice = 100;
constexpr int kTimePrice = 300;
constexpr Ticks kHeartPeriod = 30 * kTicksPerMinute;
const Ticks kFirstStart = engine::TicksFromCivil({2027, 1, 5, 9, 0, 0});

const ChestDataSO& Chests() {
    static const ChestDataSO chests = ChestDataSO::Load("data/ChestDataSO.json").value();
    return chests;
}
const std::vector<TaskDataSO>& Tasks() {
    return TaskDataContainerSO::Shipped().Tasks;
}
const std::vector<RewardGroupSO>& Gifts() {
    return ShippedDailyRewards();
}

// ---- The model

struct Holdings {
    // What the player owns, as one value that == can compare. A field added here takes part in
    // each comparison, so Model::Apply and Player::Read must both keep it up.
    int coins = 0;
    int hearts = kCapacity;
    // One return time per heart missing from the capacity, earliest first.
    std::vector<Ticks> times;
    std::array<int, 4> stocks{1, 2, 2, 1};
    int level = 0;
    int streak = 0;
    bool unsettled = false;
    int gifts = 0;
    std::optional<Ticks> giftDay;  // UTC midnight of the last claim
    std::vector<int> progress = std::vector<int>(Tasks().size(), 0);
    std::vector<bool> claimed = std::vector<bool>(Tasks().size(), false);
    bool operator==(const Holdings&) const = default;
};

std::string Describe(const Holdings& w) {
    std::ostringstream out;
    out << "coins " << w.coins << ", hearts " << w.hearts << " (back at";
    for (const Ticks t : w.times) out << " " << (t - kFirstStart) / kTicksPerMinute;
    out << " min), stocks " << w.stocks[0] << "/" << w.stocks[1] << "/" << w.stocks[2] << "/"
        << w.stocks[3] << ", level " << w.level << ", streak " << w.streak << ", unsettled "
        << w.unsettled << ", gifts " << w.gifts;
    if (w.giftDay) out << " (last " << engine::FormatInvariant(*w.giftDay) << ")";
    out << ", tasks";
    for (std::size_t i = 0; i < w.progress.size(); ++i)
        out << " " << w.progress[i] << (w.claimed[i] ? "c" : "");
    return out.str();
}

// What the game's rules say, written apart from the game's classes.
struct Model {
    Holdings w;
    Ticks wall = kFirstStart;
    Ticks offset = 0;
    Ticks latest = 0;   // latest moment a grant was made at
    Ticks taskDay = 0;  // the task record's day: reset midnight, or the last claim
    bool taskDaySet = false;
    std::vector<RewardData> lastChest;  // the chest the last win granted, for its double
    bool coinsDue = false;              // the win popup's coins are still to take

    // Time never runs behind the last grant. After a grant at 10:00, a device clock set back to
    // 09:00 still gives 10:00 here, until the wall clock passes it.
    Ticks Now() const { return std::max(wall, latest); }
    void Remember() { latest = Now(); }
    // Shifts into local time, cuts to midnight and shifts back to UTC. At 09:00 UTC on 5 January
    // with an offset of -12 hours it is 21:00 on the 4th, whose midnight is 12:00 UTC on the 4th.
    Ticks StartOfLocalToday() const { return engine::StartOfDay(Now() + offset) - offset; }

    void SetHearts(int v) {
        v = std::max(0, v);
        const int c = w.hearts;
        // Hearts lost below the capacity queue up one period apart. At 09:00 a drop from 5 to 3
        // adds 09:30 and 10:00; a drop from 7 to 4 adds a single time, because the two hearts
        // above the capacity had none.
        if (v < kCapacity && v < c) {
            for (int i = 0; i < std::min(c, kCapacity) - v; ++i)
                w.times.push_back((w.times.empty() ? Now() : w.times.back()) + kHeartPeriod);
        } else if (v > c) {
            // A heart gained cancels the latest return, so the wait for the next one keeps its
            // progress. Gains past the capacity find the list empty.
            for (int i = 0; i < v - c && !w.times.empty(); ++i) w.times.pop_back();
        }
        w.hearts = v;
    }
    void Grant(RewardType type, int amount) {
        const int kind = static_cast<int>(type);
        if (type == RewardType::Coin) w.coins += amount;
        if (type == RewardType::Heart) SetHearts(w.hearts + amount);
        // RewardType values 2 to 5 are the four boosters in order, so they index the stocks
        // directly. There is no upper limit here, unlike in the daily gift.
        if (kind >= 2 && kind <= 5) w.stocks[kind - 2] += amount;
    }
    void Grant(const std::vector<RewardData>& rewards) {
        for (const RewardData& r : rewards) Grant(r.type, r.amount);
    }
    void Count(TaskType type, int amount) {
        for (std::size_t id = 0; id < Tasks().size(); ++id)
            for (const TaskDetail& detail : Tasks()[id].TaskDetails)
                if (detail.TaskType == type)
                    w.progress[id] = std::min(detail.Target, w.progress[id] + amount);
    }
    void NewTaskDay() {
        // taskDay may be later than midnight, since a claim moves it to its own moment. Only a
        // local midnight after it starts a new day, so a clock set back resets nothing.
        if (taskDaySet && taskDay >= StartOfLocalToday()) return;
        std::fill(w.progress.begin(), w.progress.end(), 0);
        std::fill(w.claimed.begin(), w.claimed.end(), false);
        taskDay = StartOfLocalToday();
        taskDaySet = true;
        Remember();
        Count(TaskType::Login, 1);
    }
    void Start() {
        // A level still open when the app starts costs its heart, the same as a loss. This comes
        // before the look at the task day, in the order StartApp() uses.
        if (w.unsettled) {
            SetHearts(w.hearts - 1);
            w.unsettled = false;
        }
        // On the first start the task day is set to now, so NewTaskDay() finds it current and the
        // login is counted once.
        if (!taskDaySet) {
            taskDay = Now();
            taskDaySet = true;
        }
        NewTaskDay();
        Count(TaskType::Login, 1);
    }
    void ReturnDueHearts() {
        // Several hearts may be due after one long wait. With 3 hearts and returns at 09:30 and
        // 10:00, a check at 09:40 brings back one and leaves the second time standing.
        while (w.hearts < kCapacity && !w.times.empty() && Now() >= w.times.front()) {
            w.times.erase(w.times.begin());
            ++w.hearts;
            Remember();
        }
    }
    // Gifts turn over at midnight UTC while tasks turn over at local midnight, so a change of time
    // zone never frees a gift.
    bool GiftDue() const { return !w.giftDay || engine::StartOfDay(Now()) > *w.giftDay; }
};

// ---- The steps

enum class Kind {
    Play,        // a level starts (a heart in hand)
    Win,         // the level is won
    WinCoins,    // the win popup's coins (x3 for an advert, on most rolls)
    Lose,        // lost, or left from its settings
    Restart,     // the app closes and opens again (mid-level: the heart is charged)
    Wait,        // the clock runs on and the heart checker catches up
    SetBack,     // the device clock goes back
    Zone,        // the device moves to another time zone
    Gift,        // today's daily gift
    Task,        // a daily task's reward
    BuyHeart,    // with coins, or with an advert on most rolls
    BuyBooster,  // with coins, or with an advert on most rolls
    BuyTime,     // the countdown ran out: 60 s for coins
    UseBooster,
    DoubleChest,
    // Must stay last: it bounds the random draw and sizes Acted(). KIND_NAMES follows the same
    // order.
    Count
};
const char* const KIND_NAMES[] = {
    "play", "win",  "win coins", "lose",        "restart",  "wait",        "set back",    "zone",
    "gift", "task", "buy heart", "buy booster", "buy time", "use booster", "double chest"};

// A step carries its own random number instead of drawing one when it runs, so the rest keep their
// choices when Shrink() drops steps around them.
struct Step {
    Kind kind;
    int roll;  // the step's own choice: which booster or task, how far the clock moves
    int kill;  // dies at this write of the step; 0 lives
};

std::string Describe(const std::vector<Step>& steps) {
    std::ostringstream out;
    for (const Step& s : steps) {
        out << "  " << KIND_NAMES[static_cast<int>(s.kind)] << " (roll " << s.roll << ")";
        if (s.kill) out << " killed at write " << s.kill;
        out << "\n";
    }
    return out.str();
}

// A restart is the recovery itself, and hearts coming back one by one are each whole.
bool Killable(Kind kind) {
    return kind != Kind::Restart && kind != Kind::Wait && kind != Kind::SetBack &&
           kind != Kind::Zone;
}

std::vector<Step> RandomSteps(uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    // Plain remainders instead of a standard distribution, whose results may differ between
    // libraries. The engine's sequence is fixed by the standard, so a seed means the same steps
    // everywhere.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        const auto kind = static_cast<Kind>(below(static_cast<int>(Kind::Count)));
        // One draw in four sets a death at a write from 1 to 8; a step that makes fewer writes
        // than that lives.
        const int kill = below(4) == 0 ? 1 + below(8) : 0;
        steps.push_back({kind, below(1 << 20), Killable(kind) ? kill : 0});
    }
    return steps;
}

// ---- The real game, driven the way its screens drive it

class Player {
  public:
    explicit Player(engine::FakeWallClock& clock) : _clock(clock) {
        auto store = std::make_unique<CrashingStore>();
        // Ownership goes to the engine, and this pointer stays valid until the destructor replaces
        // the store.
        _store = store.get();
        engine::SetStore(std::move(store));
        // Fails() replays step lists on the same clock, so each player has to begin at the same
        // moment and offset.
        _clock.SetUtc(kFirstStart);
        _clock.SetLocalOffset(0);
        // The daily tasks count what the game announces, as their manager does.
        for (TaskType type : {TaskType::Booster1, TaskType::Booster2, TaskType::Booster3,
                              TaskType::Booster4, TaskType::OpenChest}) {
            const EVENT_TYPE event = EventOf(type);
            EventManager::AddEvent(event, {this, "count", [type] { Follow(type, 1); }});
        }
        EventManager::OnWinLose.Add({this, "count", [](bool won) {
                                         if (won) Follow(TaskType::Win, 1);
                                     }});
        StartApp();
        _model.Start();
    }
    // Handlers left behind would count the next player's boosters, chests and wins a second time.
    ~Player() {
        for (TaskType type : {TaskType::Booster1, TaskType::Booster2, TaskType::Booster3,
                              TaskType::Booster4, TaskType::OpenChest})
            EventManager::RemoveEvent(EventOf(type), {this, "count"});
        EventManager::OnWinLose.Remove({this, "count"});
        engine::SetStore(nullptr);
    }

    // How often each kind of step changed something, over every run.
    static std::array<int, static_cast<int>(Kind::Count)>& Acted() {
        static std::array<int, static_cast<int>(Kind::Count)> acted{};
        return acted;
    }

    // Empty when the game and the model agree after the step and the invariants hold.
    std::string Do(const Step& step) {
        if (step.kind == Kind::Task) {
            // The task tab checks the day when it is shown, before any claim.
            _model.NewTaskDay();
            DailyTaskData::InitData();
        }
        // Copied after the day check, so both possible outcomes of a kill include a new task day.
        // The check itself runs with no kill set.
        Model after = _model;
        if (!Offered(_model, step)) return Check();
        // Apply() may refuse a step the screens still offer, such as a heart for 100 coins with
        // only 40 in hand. The real call is made all the same and must then change nothing.
        if (Apply(after, step)) ++Acted()[static_cast<int>(step.kind)];
        _store->KillAtWrite(step.kill);
        Real(step);
        if (!_store->Killed()) {
            // A kill the step did not reach must not strike later, such as in the day check at the
            // head of the next task step.
            _store->KillAtWrite(0);
            _model = after;
            return Check();
        }
        // The kill: the next start finds the step's writes all there or none of them, and the
        // popup that offered a chest's double is gone.
        _store->Restart();
        StartApp();
        _chest.clear();
        _coinsDue = false;
        const Holdings found = Read();
        Model before = _model;
        // StartApp() has already settled the level and counted a login, so both candidates go
        // through Start() before the comparison. Killed while starting a level with 5 hearts, the
        // game may hold 5 if the mark was not written or 4 if it was.
        before.Start();
        after.Start();
        for (Model* m : {&before, &after}) {
            m->lastChest.clear();
            m->coinsDue = false;
        }
        if (found == after.w) {
            _model = after;
        } else if (found == before.w) {
            _model = before;
        } else {
            return "a kill left part of the step: found " + Describe(found) + "\n  before  " +
                   Describe(before.w) + "\n  after   " + Describe(after.w);
        }
        return Check();
    }

  private:
    static EVENT_TYPE EventOf(TaskType type) {
        switch (type) {
            case TaskType::Booster1:
                return EVENT_TYPE::ACTIVE_BOOSTER1;
            case TaskType::Booster2:
                return EVENT_TYPE::ACTIVE_BOOSTER2;
            case TaskType::Booster3:
                return EVENT_TYPE::ACTIVE_BOOSTER3;
            case TaskType::Booster4:
                return EVENT_TYPE::ACTIVE_BOOSTER4;
            // Only the five types subscribed above arrive here. Win has its own OnWinLose handler
            // and Login is counted in StartApp().
            default:
                return EVENT_TYPE::OPEN_CHEST;
        }
    }
    static void Follow(TaskType type, int amount) {
        for (int id = 0; id < static_cast<int>(Tasks().size()); ++id)
            for (const TaskDetail& detail : Tasks()[id].TaskDetails)
                if (detail.TaskType == type)
                    DailyTaskManager::FollowTask(id, type, detail.Target, amount);
    }

    void StartApp() {
        // Values held in memory outlive the store's restart, so they are dropped before anything
        // reads progress again.
        DailyTaskData::ResetCache();
        Configs::ResetHeartMax();
        HeartManager::SettleAtStart();
        DailyTaskData::InitData();
        // After InitData(), because the start of a new day clears the progress and would take this
        // login with it.
        Follow(TaskType::Login, 1);
    }

    // Whether the screens offer the step now; what they offer runs on the game's own checks,
    // which must refuse exactly when the model does.
    static bool Offered(const Model& m, const Step& step) {
        switch (step.kind) {
            case Kind::Play:  // the level editor's replay asks for no heart
                return (m.w.hearts > 0 || EditorReplay(step)) && !m.w.unsettled;
            case Kind::Win:
            case Kind::Lose:
            case Kind::BuyTime:
                return m.w.unsettled;
            case Kind::UseBooster:
                return m.w.unsettled && m.w.stocks[Booster(step) - 1] > 0;
            case Kind::WinCoins:
                return m.coinsDue;
            case Kind::DoubleChest:
                return !m.lastChest.empty();
            // Purchases, gifts and tasks are tried at any time, for instance a second gift on the
            // same day, so the game's own refusals are put to the test.
            default:
                return true;
        }
    }
    static int Booster(const Step& step) { return 1 + step.roll % 4; }
    static bool EditorReplay(const Step& step) { return step.roll % 8 == 0; }
    static bool Advert(const Step& step) { return step.roll % 4 != 0; }
    static Ticks ClockMove(const Step& step) {
        return (1 + step.roll % 2880) * kTicksPerMinute;  // up to two days
    }

    // The model's side of the step; false when the step cannot happen now.
    static bool Apply(Model& m, const Step& step) {
        // Each refusal below comes before the first change, so a false result leaves the model as
        // it was.
        Holdings& w = m.w;
        switch (step.kind) {
            case Kind::Play:
                if ((w.hearts <= 0 && !EditorReplay(step)) || w.unsettled) return false;
                w.unsettled = true;
                return true;
            case Kind::Win: {
                if (!w.unsettled) return false;
                ++w.level;
                w.unsettled = false;
                ++w.streak;
                // Level and streak are both raised before the chest is looked up. An empty result
                // also replaces the previous chest, which ends the offer to double it; only a
                // granted chest sets the streak back to 0.
                m.lastChest = Chests().ChestOf(w.level, w.streak);
                if (!m.lastChest.empty()) {
                    m.Grant(m.lastChest);
                    w.streak = 0;
                    m.Count(TaskType::OpenChest, 1);
                }
                m.Count(TaskType::Win, 1);
                m.coinsDue = true;
                return true;
            }
            case Kind::WinCoins:
                if (!m.coinsDue) return false;
                w.coins += Advert(step) ? 60 : 20;
                m.coinsDue = false;
                return true;
            case Kind::Lose:
                if (!w.unsettled) return false;
                m.SetHearts(w.hearts - 1);
                w.unsettled = false;
                return true;
            case Kind::Restart:
                m.Start();
                return true;
            case Kind::Wait:
                m.wall += ClockMove(step);
                m.ReturnDueHearts();
                return true;
            case Kind::SetBack:
                // Return times stay where they were set. With a heart due at 09:30 and no grant
                // yet, a clock set back to 08:00 makes the wait 90 minutes.
                m.wall -= ClockMove(step);
                m.ReturnDueHearts();
                return true;
            case Kind::Zone:
                // Offsets run from -12 to +14 hours. Nothing else changes until the next start or
                // task step looks at the local day.
                m.offset = static_cast<Ticks>(step.roll % 27 - 12) * engine::kTicksPerHour;
                return true;
            case Kind::Gift: {
                if (w.gifts >= static_cast<int>(Gifts().size()) || !m.GiftDue()) return false;
                for (const RewardContent& content : Gifts()[w.gifts].RewardData()) {
                    const std::string& key = content.RewardType->_key;
                    if (key == "coin") w.coins += content.Value;
                    if (key == "heart") m.SetHearts(w.hearts + content.Value);
                    // The cap of 99 limits what the gift adds and never takes stock away: 98 plus
                    // 3 gives 99, while 120 stays 120.
                    for (int b = 0; b < 4; ++b)
                        if (key == "Booster" + std::to_string(b + 1) + "_Amount")
                            w.stocks[b] =
                                std::max(w.stocks[b], std::min(99, w.stocks[b] + content.Value));
                }
                m.Remember();
                w.giftDay = engine::StartOfDay(m.Now());
                ++w.gifts;
                return true;
            }
            case Kind::Task: {
                const int id = step.roll % static_cast<int>(Tasks().size());
                if (w.claimed[id] || w.progress[id] < Tasks()[id].Target()) return false;
                m.Grant(Tasks()[id].Rewards);
                // The claim's moment holds the day. After a claim at 11:00 UTC, a move to +14
                // hours puts local midnight at 10:00 UTC the same day; that is later than the old
                // midnight but not than the claim, so the tasks do not reset.
                m.taskDay = std::max(m.taskDay, m.Now());
                m.Remember();
                w.claimed[id] = true;
                return true;
            }
            case Kind::BuyHeart:
                if (!Advert(step)) {
                    if (w.coins < kHeartPrice) return false;
                    w.coins -= kHeartPrice;
                }
                // No limit at the capacity: bought with 5 in hand, the heart makes 6.
                m.SetHearts(w.hearts + 1);
                return true;
            case Kind::BuyBooster:
                if (!Advert(step)) {
                    if (w.coins < kBoosterPrice) return false;
                    w.coins -= kBoosterPrice;
                }
                ++w.stocks[Booster(step) - 1];
                return true;
            case Kind::BuyTime:
                if (w.coins < kTimePrice) return false;
                w.coins -= kTimePrice;
                // Buying time clears the open level without charging a heart, so a restart after
                // it costs none.
                w.unsettled = false;
                return true;
            case Kind::UseBooster: {
                const int b = Booster(step);
                if (!w.unsettled || w.stocks[b - 1] <= 0) return false;
                --w.stocks[b - 1];
                // Works only while Booster1 to Booster4 are consecutive in TaskType.
                m.Count(static_cast<TaskType>(static_cast<int>(TaskType::Booster1) + b - 1), 1);
                return true;
            }
            case Kind::DoubleChest:
                if (m.lastChest.empty()) return false;
                for (const RewardData& r : m.lastChest)
                    if (ChestPopup::CanDouble(r.type)) m.Grant(r.type, r.amount);
                m.lastChest.clear();
                return true;
            case Kind::Count:
                break;
        }
        return false;
    }

    void CheckHearts() {
        // At most 5 hearts can be missing, so ten calls are enough even when each brings back just
        // one.
        for (int i = 0; i < 2 * kCapacity; ++i) HeartManager::CheckHeart();
    }

    // The game's side of the step, through the calls its screens make.
    void Real(const Step& step) {
        switch (step.kind) {
            case Kind::Play:
                // Starting a level only marks it open; the heart is charged when it is lost or
                // when a start finds the mark.
                CommonData::SetIsLoseLastTime(true);
                break;
            case Kind::Win: {
                {
                    // As the stage's win: the record and what its announcements count.
                    engine::StoreTransaction together;
                    const Wealth::WinRecord won = Wealth::RecordWin(&Chests());
                    _chest = won.chest;
                    if (!won.chest.empty()) EventManager::EmitEvent(EVENT_TYPE::OPEN_CHEST);
                    EventManager::EmitEvent(EVENT_TYPE::WIN_LOSE, true);
                }
                _coinsDue = true;
                break;
            }
            case Kind::WinCoins:
                Wealth::GrantWinCoins(Advert(step) ? 60 : 20);
                _coinsDue = false;
                break;
            case Kind::Lose:
                Wealth::SettleUnwonLevel();
                break;
            case Kind::Restart:
                _store->Restart();
                StartApp();
                break;
            case Kind::Wait:
                _clock.Advance(ClockMove(step));
                CheckHearts();
                break;
            case Kind::SetBack:
                _clock.Advance(-ClockMove(step));
                CheckHearts();
                break;
            case Kind::Zone:
                _clock.SetLocalOffset(static_cast<Ticks>(step.roll % 27 - 12) *
                                      engine::kTicksPerHour);
                break;
            case Kind::Gift: {
                const int day = UserData::DailyRewardCount();
                Wealth::ClaimDailyGift(&Gifts().at(static_cast<std::size_t>(day)),
                                       static_cast<int>(Gifts().size()));
                break;
            }
            case Kind::Task: {
                const int id = step.roll % static_cast<int>(Tasks().size());
                const TaskDataSO& task = Tasks()[id];
                Wealth::ClaimTask(id, task.Rewards,
                                  DailyTaskData::GetTaskProgress(id) >= task.Target());
                break;
            }
            case Kind::BuyHeart:
                if (Advert(step))
                    Wealth::GrantHeart();
                else
                    Wealth::BuyHeartWithCoins(kHeartPrice);
                break;
            case Kind::BuyBooster:
                if (Advert(step))
                    Wealth::GrantBooster(Booster(step), 1);
                else
                    Wealth::BuyBoosterWithCoins(Booster(step), kBoosterPrice, 1);
                break;
            case Kind::BuyTime:
                Wealth::BuyTimeWithCoins(kTimePrice);
                break;
            case Kind::UseBooster:
                // Nothing here counts the use for the tasks; that has to come from the booster
                // event, through the handler set in the constructor.
                StageManager::SpendBooster(Booster(step));
                break;
            case Kind::DoubleChest:
                Wealth::DoubleChest(_chest);
                _chest.clear();
                break;
            case Kind::Count:
                break;
        }
    }

    static Holdings Read() {
        Holdings w;
        w.coins = CurrencyData::Coin();
        w.hearts = CommonData::Heart();
        w.times = CommonData::HeartTime();
        w.stocks = {BoosterData::Booster1Amount(), BoosterData::Booster2Amount(),
                    BoosterData::Booster3Amount(), BoosterData::Booster4Amount()};
        w.level = UserData::CurrentLevel();
        w.streak = ChestData::WinLevelRewardStreak();
        w.unsettled = CommonData::IsLoseLastTime();
        w.gifts = UserData::DailyRewardCount();
        // A date counts only beside a claimed gift, and text that does not parse leaves the day
        // empty; the comparison then fails if the model has a day.
        if (const auto day = engine::ParseInvariant(UserData::TimeDailyReward());
            day && w.gifts > 0)
            w.giftDay = *day;
        for (int id = 0; id < static_cast<int>(Tasks().size()); ++id) {
            w.progress[id] = DailyTaskData::GetTaskProgress(id);
            w.claimed[id] = DailyTaskData::IsClaimed(id);
        }
        return w;
    }

    std::string Check() {
        const Holdings found = Read();
        if (found.coins < 0 || found.hearts < 0 ||
            std::ranges::any_of(found.stocks, [](int s) { return s < 0; }))
            return "a count went below none: " + Describe(found);
        // 3 hearts need 2 return times; 7 hearts need none.
        const std::size_t missing = static_cast<std::size_t>(std::max(0, kCapacity - found.hearts));
        if (found.times.size() != missing)
            return "not one return time per missing heart: " + Describe(found);
        if (!std::ranges::is_sorted(found.times)) return "return times out of order";
        if (found.gifts > static_cast<int>(Gifts().size())) return "more gifts than the calendar";
        Holdings expected = _model.w;
        // The day of the last gift is compared only when both sides have a claim; before that the
        // game's value is taken over.
        if (!expected.giftDay) expected.giftDay = found.giftDay;
        if (found.gifts == 0) expected.giftDay = found.giftDay;
        if (found != expected)
            return "the game holds " + Describe(found) + "\n  the model " + Describe(expected);
        return {};
    }

    engine::FakeWallClock& _clock;
    CrashingStore* _store = nullptr;
    Model _model;
    std::vector<RewardData> _chest;
    bool _coinsDue = false;
};

class WealthModel : public ProgressionTest {
  protected:
    // The index of the first step after which the game and the model part, and why.
    std::optional<std::pair<std::size_t, std::string>> Fails(const std::vector<Step>& steps) {
        engine::LogCapture quiet;  // a start after each kill tells of its heart
        // A new player, store and clock setting on each call make the outcome depend on the steps
        // alone, which Shrink() relies on.
        Player player(*_clock);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string problem = player.Do(steps[i]);
            if (!problem.empty()) return std::pair{i, problem};
        }
        return std::nullopt;
    }

    // Drops steps, longest stretches first, while the run still fails.
    std::vector<Step> Shrink(std::vector<Step> steps) {
        // Steps after the failing one played no part. A failure at index 7 leaves 8 steps.
        if (auto failure = Fails(steps)) steps.resize(failure->first + 1);
        // From 40 steps the stretches tried are 20, 10, 5, 2 and 1 long. A single remaining step
        // gives 0 and skips the loop.
        for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
            for (std::size_t at = 0; at + chunk <= steps.size();) {
                std::vector<Step> shorter = steps;
                shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(at),
                              shorter.begin() + static_cast<std::ptrdiff_t>(at + chunk));
                // Any failure counts, even one with another message. After a cut the position
                // stays, because the following steps have moved up into the gap.
                if (auto failure = Fails(shorter)) {
                    shorter.resize(failure->first + 1);
                    steps = std::move(shorter);
                } else {
                    at += chunk;
                }
            }
        }
        // Short, though not always the shortest: each length gets one pass, and a later cut may
        // make an earlier step droppable.
        return steps;
    }
};

int RunsWanted() {
    const char* text = std::getenv("EMBER_WEALTH_RUNS");
    const int runs = text ? std::atoi(text) : 0;
    // An unset, zero, negative or non-numeric setting falls back to 2000.
    return runs > 0 ? runs : 2000;
}

TEST_F(WealthModel, RandomRunsAgreeWithTheModelWhateverTheKillsAndClocks) {
    constexpr int STEPS = 200;
    const int runs = RunsWanted();
    for (int run = 0; run < runs; ++run) {
        // Seeds follow the run number, so a failing run can be repeated by itself and raising the
        // number of runs keeps the earlier ones unchanged.
        const uint64_t seed = 0x5eed0000u + static_cast<uint64_t>(run);
        const std::vector<Step> steps = RandomSteps(seed, STEPS);
        if (const auto failure = Fails(steps)) {
            const std::vector<Step> shortest = Shrink(steps);
            // Replayed for its own message, since the shrunk list may fail in a different way from
            // the first.
            const auto again = Fails(shortest);
            FAIL() << "seed " << seed << ": " << (again ? again->second : failure->second)
                   << "\nshortest steps that show it:\n"
                   << Describe(shortest);
        }
    }
    // A model that never reaches a kind of step proves nothing about it.
    for (int kind = 0; kind < static_cast<int>(Kind::Count); ++kind)
        EXPECT_GT(Player::Acted()[kind], 0) << KIND_NAMES[kind] << " never happened";
}

}  // namespace
