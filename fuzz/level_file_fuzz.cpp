// A level file as a designer or a damaged download might leave it: parsed, checked against
// every rule the game spawns by, and, when it passes, laid out as the bot and the tools see it.
#include <cstdlib>

#include "FuzzInput.h"
#include "levels/records/StageDataSO.h"
#include "levels/records/StageInvariants.h"
#include "levels/rules/BoardLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::QuietLog quiet;
    auto stage = StageDataSO::Parse(fuzz::Text(data, size), "fuzz");
    if (!stage) return 0;
    // What the game writes back must read back as the same level.
    const std::string written = stage.Value().ToJsonText();
    auto again = StageDataSO::Parse(written, "fuzz");
    if (!again || again.Value().ToJsonText() != written) std::abort();

    stage.Value().CheckMathItem();
    if (!CheckStageInvariants(stage.Value(), "fuzz").empty()) return 0;
    BoardLayout::FromStage(stage.Value().Config);
    return 0;
}
