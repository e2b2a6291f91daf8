#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/records/StageDataConfig.h"
#include "levels/rules/BoardAction.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/BoardState.h"
#include "platform/object/Object.h"

class ShipperController;

namespace app {

// The bot's plan for the stage in play: the solver's moves from the level's board (or the board
// as it stands after a tutorial), and the board those moves have left so far.
class AutoplayPlanner {
  public:
    // The bot opens an advert lid only when there is no way through with every lid shut. False,
    // with one log line, when the board reads as no level or has no way through; `board` says
    // which board in that line.
    bool PlanFrom(const StageDataConfig& config, std::string_view board, int level);
    // The level as the board stands now: each tray from its current row on. None without a stage.
    static std::optional<StageDataConfig> BoardAsLevel();
    // A customer who has just come is served first: the plan starts again from its order.
    void ServeCustomer(int level);

    void Clear();
    bool Done() const { return _next >= _plan.size(); }
    // The next move, counted as made.
    BoardAction Take() { return _plan[_next++]; }
    // How many moves were taken.
    size_t Taken() const { return _next; }
    // Follows the board through a move the pointer has started.
    void Apply(const BoardAction& action);
    const BoardLayout& Layout() const { return *_layout; }

  private:
    std::optional<BoardLayout> _layout;
    std::vector<BoardAction> _plan;
    // The board as the moves made so far have left it.
    std::optional<BoardState> _state;
    engine::Ref<ShipperController> _servedShipper;
    size_t _next = 0;
};

// The slots of every tray by level item id, for the log.
std::string BoardText();

}  // namespace app
