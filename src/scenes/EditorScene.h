#pragma once

#include "platform/object/Scene.h"

namespace scenes {

// The level editor: the level of the open editing session drawn with the game's trays, the
// verdict panel above it and the tools below.
void BuildEditorScene(engine::Scene& scene);
// The gameplay scene in its level-testing mode, playing the level the editor handed over, with
// a way back to the editor.
void BuildEditorPlayScene(engine::Scene& scene);

}  // namespace scenes
