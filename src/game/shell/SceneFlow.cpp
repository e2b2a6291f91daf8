#include "game/shell/SceneFlow.h"

#include "game/shell/flow/GameManager.h"
#include "platform/Engine.h"

void LoadGameScene(Configs::SCENE_INDEX index, std::function<void()> callback) {
    if (GameManager* game = GameManager::Instance()) {
        game->LoadScene(index, std::move(callback));
        return;
    }
    // Loaded over the next frames, never in the middle of the button press that asked for it.
    auto load = engine::Engine::Current().LoadSceneAsync(static_cast<int>(index));
    GameManager::SetCurrentScene(index);
    if (callback) load->OnCompleted(std::move(callback));
}
