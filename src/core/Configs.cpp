/*
 * Holds the process-wide settings behind the Configs functions: a lazily cached heart capacity and
 * the debug flag.
 */
#include "core/Configs.h"

#include <optional>

#include "platform/store/KeyValueStore.h"

namespace Configs {
namespace {
// Empty means not read yet, which no stored number could be confused with.
std::optional<int> g_heartMax;
bool g_debugRun = false;
}  // namespace

std::string_view SkinSlotName(SKIN_SLOT slot) {
    switch (slot) {
        case SKIN_SLOT::FACE:
            return "FACE";
        case SKIN_SLOT::GRILLER:
            return "GRILLER";
        case SKIN_SLOT::HAT:
            return "HAT";
        case SKIN_SLOT::OUTFIT:
            return "OUTFIT";
    }
    return {};
}

int HEART_MAX() {
    // A stored extra of 2 gives 5 + 2 = 7; later store writes stay unseen until ResetHeartMax().
    if (!g_heartMax)
        g_heartMax = BASE_HEART_MAX + engine::Store().GetInt(UPPER_LIMIT_AMOUNT_KEY, 0);
    return *g_heartMax;
}

void ResetHeartMax() {
    g_heartMax.reset();
}

bool IsDebugRun() {
    return g_debugRun;
}
void SetDebugRun(bool debug) {
    g_debugRun = debug;
}

}  // namespace Configs
