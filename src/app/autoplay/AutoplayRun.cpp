/*
 * Keeps the bot's settings and results in one object for the whole process and turns them into a
 * starting level and an exit code. EnableAutoplay comes first, as PrepareAutoplay does nothing
 * until the run is enabled. PrepareAutoplay may then change the range, and AutoplayExitCode judges
 * the wins by the range as it stands at the end.
 */
#include "app/autoplay/AutoplayRun.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "game/board/StageCatalog.h"
#include "game/progression/UserData.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameplayScene.h"
#include "services/HV_Data.h"
#include "services/RemoteConfigService.h"

using namespace engine;

namespace app {
namespace {

constexpr const char* STAGE_LIST_SWITCH = "stage_ta";

}  // namespace

AutoplayRun& CurrentRun() {
    static AutoplayRun run;
    return run;
}

void EnableAutoplay(AutoplayOptions options) {
    AutoplayRun& run = CurrentRun();
    run.options = options;
    run.enabled = true;
    // Allows PrepareAutoplay to do its work again for the new options.
    run.prepared = false;
    run.won = run.lost = run.skipped = 0;
    run.nextLevel = options.first;
    run.sawCalendarEnd = false;
}

bool EnableAutoplay(const std::string& levels, int level) {
    AutoplayOptions options;
    options.first = std::max(level, 1);
    if (!levels.empty()) {
        int first = 0, last = 0;
        char dash = 0, rest = 0;
        // The last %c is there to catch trailing text. "5" reads one value and "3-7" three, while
        // "3-" reads two and "3-7x" four, so both of these are refused.
        const int read = std::sscanf(levels.c_str(), "%d%c%d%c", &first, &dash, &last, &rest);
        const bool single = read == 1;
        const bool range = read == 3 && dash == '-';
        if ((!single && !range) || first < 1 || (range && last < first)) {
            LogError("--levels wants A-B with 1 <= A <= B, not \"{}\"", levels);
            return false;
        }
        options.first = first;
        options.last = single ? first : last;
    }
    EnableAutoplay(options);
    return true;
}

bool AutoplayEnabled() {
    return CurrentRun().enabled;
}

int AutoplayExitCode(bool cutShort) {
    const AutoplayRun& run = CurrentRun();
    if (cutShort) return run.lost == 0 && run.skipped == 0 ? 0 : 1;
    // A range of 3 to 7 asks for 5 wins. If the end is still 0, this comes to 0 or less and the
    // run counts as failed.
    const int wanted = run.options.last - run.options.first + 1;
    return wanted > 0 && run.won == wanted && run.lost == 0 ? 0 : 1;
}

void PrepareAutoplay() {
    AutoplayRun& run = CurrentRun();
    if (!run.enabled || run.prepared) return;
    run.prepared = true;
    AutoplayOptions& options = run.options;
    if (options.onProfile) {
        options.first = run.nextLevel = UserData::CurrentLevel() + 1;
        // One less than the largest int, so that last + 1 still fits.
        options.last = std::numeric_limits<int>::max() - 1;
    } else if (options.keptProfile) {
        options.first = options.last = run.nextLevel = UserData::CurrentLevel() + 1;
    } else {
        // The list follows the remote switch as the server gives it now, so a run can choose it.
        auto& remote = HalvaneSDK::RemoteConfig();
        const bool stageTa = remote.FetchAndActivate()
                                 ? remote.GetBool(STAGE_LIST_SWITCH)
                                 : HalvaneSDK::HV_Data::GetBoolData(STAGE_LIST_SWITCH);
        // The switch is read before the store is replaced and written after it, so the new store
        // holds both the switch and the first level.
        SetStore(nullptr);
        Store().SetInt(STAGE_LIST_SWITCH, stageTa ? 1 : 0);
        UserData::SetCurrentLevel(std::max(options.first, 1) - 1);
    }
    // Comes after the switch is stored, because the list to be counted follows it. Without a
    // catalog the end stays as it was.
    if (options.last <= 0)
        if (StageCatalog* levels = scenes::GameplayLevels()) options.last = levels->Count();
}

}  // namespace app
