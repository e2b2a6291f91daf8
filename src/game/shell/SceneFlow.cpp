#include "game/shell/SceneFlow.h"

#include "platform/Engine.h"

void LoadGameScene(Configs::SCENE_INDEX index) {
    if (index == Configs::SCENE_INDEX::HOME) index = Configs::SCENE_INDEX::GAMEPLAY;
    // Loaded over the next frames, never in the middle of the button press that asked for it.
    engine::Engine::Current().LoadSceneAsync(static_cast<int>(index));
}
