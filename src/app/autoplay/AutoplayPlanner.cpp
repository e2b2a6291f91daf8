/*
 * Keeps the bot's list of moves together with a model of the board they are made on. PlanFrom
 * solves a level and sets the starting state; from then on each move got from Take has to be
 * passed to Apply as well, or the state falls behind the plan. ServeCustomer depends on that
 * state, as it searches a new plan from it. BoardText and BoardAsLevel read the live stage instead
 * of the model.
 */
#include "app/autoplay/AutoplayPlanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/stage/ShipperController.h"
#include "game/stage/ShipperManager.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/OrderFirst.h"
#include "levels/rules/StageSolver.h"
#include "platform/log/Log.h"

using namespace engine;

namespace app {
namespace {

StageManager* Stage() {
    return StageManager::Instance();
}

}  // namespace

// Gives text such as " [ 3 _ 5 ]", with _ for an empty slot. The leading space suits PlanFrom's
// log lines, which put the text directly after the word "board". A stage must exist.
std::string BoardText() {
    std::string text;
    for (const auto& tray : Stage()->Trays()) {
        if (!tray) continue;
        text += " [";
        for (const ItemController* item : tray->GetItemOnTray(true))
            text += item ? fmt::format(" {}", Stage()->GetRawId(item->ID())) : " _";
        text += " ]";
    }
    return text;
}

// Done() is true afterwards, while the layout, the board state and the served customer stay as
// they were.
void AutoplayPlanner::Clear() {
    _plan.clear();
    _next = 0;
}

bool AutoplayPlanner::PlanFrom(const StageDataConfig& config, std::string_view board, int level) {
    auto layout = BoardLayout::FromStage(config);
    if (!layout) {
        LogError("level {}: the board{} reads as no level: {}", level, board, layout.Error());
        return false;
    }
    _layout = std::move(layout).Value();
    const auto plans = StageSolver::SolvePreferringShutLids(*_layout);
    const auto& result = plans.Preferred();
    if (result.Outcome != StageSolver::Status::Winnable) {
        LogError("level {}: the solver finds no plan from the board{}", level, board);
        return false;
    }
    _plan = result.Plan;
    _next = 0;
    _state = BoardState::Initial(*_layout);
    // Lets a customer who is already there be considered again under the new plan.
    _servedShipper.Reset();
    return true;
}

void AutoplayPlanner::Apply(const BoardAction& action) {
    if (_state) _state = BoardRules(*_layout).Apply(*_state, action);
}

void AutoplayPlanner::ServeCustomer(int level) {
    const ShipperManager* shippers = ShipperManager::Instance();
    ShipperController* shipper = shippers ? shippers->CurrentShipper() : nullptr;
    if (!shipper || shipper == _servedShipper.Get() || !_layout || !_state) return;
    // Noted before the search, so a customer whose order is empty or has no plan is not tried
    // again on the next call.
    _servedShipper = shipper;
    std::vector<int> order;
    // Passes through three numberings: the stage's kind, its raw id, and the layout's index for
    // that id. Kind 4 with raw id 12 becomes 2 when KindId(2) is 12. A kind listed twice is added
    // twice, and one the layout lacks is left out.
    for (int kind : shipper->OpenItems()) {
        const int raw = Stage()->GetRawId(kind);
        for (int k = 0; k < _layout->KindCount(); ++k)
            if (_layout->KindId(k) == raw) order.push_back(k);
    }
    if (order.empty()) return;
    // The plan to the win after the order is searched as the level's own plan was.
    StageSolver::Options options;
    // Looks just at the moves not yet taken, so a plan that has its lid openings behind it gives a
    // search without lids.
    options.AllowLids =
        std::any_of(_plan.begin() + static_cast<std::ptrdiff_t>(_next), _plan.end(),
                    [](const BoardAction& a) { return a.Type == BoardAction::Kind::OpenLid; });
    auto plan = OrderFirst::Plan(*_layout, *_state, order, options);
    if (!plan) {
        Log("level {}: no plan serves the customer first; the bot keeps its plan", level);
        return;
    }
    fmt::print("level {}: serving a customer first\n", level);
    std::fflush(stdout);
    _plan = std::move(*plan);
    _next = 0;
}

std::optional<StageDataConfig> AutoplayPlanner::BoardAsLevel() {
    const StageDataSO* stage = Stage() ? Stage()->StageData() : nullptr;
    if (!stage) return std::nullopt;
    StageDataConfig config = stage->Config;
    config.TrayData.clear();
    for (const auto& tray : Stage()->Trays()) {
        if (!tray) continue;
        TrayData data = tray->Data();
        // The tray keeps its lock as a kind; the level names it by item id.
        data.BlockSkewerId =
            tray->BlockSkewerId() < 0 ? -1 : Stage()->GetRawId(tray->BlockSkewerId());
        data.IsAds = tray->IsBlockAds();
        // A tray at a row stands as its slots now, then the rows behind; a locked one as it was.
        if (tray->CurrentRow() >= 0) {
            // A merged item is written as -1, the same as an empty slot.
            RowSkewerData slots;
            for (const ItemController* item : tray->GetItemOnTray(true))
                slots.SkewerDatas.push_back(
                    {item && !item->IsMerged() ? Stage()->GetRawId(item->ID()) : -1, false});
            // The current row goes too, since the live slots take its place. With four rows and
            // CurrentRow at 1, rows 0 and 1 are erased, which leaves the slots followed by rows 2
            // and 3.
            data.RowSkewerDatas.erase(data.RowSkewerDatas.begin(),
                                      data.RowSkewerDatas.begin() + tray->CurrentRow() + 1);
            data.RowSkewerDatas.insert(data.RowSkewerDatas.begin(), slots);
        }
        config.TrayData.push_back(std::move(data));
    }
    return config;
}

}  // namespace app
