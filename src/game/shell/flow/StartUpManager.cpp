#include "game/shell/flow/StartUpManager.h"

#include "game/shell/flow/GameManager.h"
#include "platform/Engine.h"

void StartUpManager::Awake() {
    engine::Time& time = engine::Engine::Current().GetTime();
    time.SetTargetFrameRate(GameManager::TARGET_FRAME_RATE);
    time.SetVSyncCount(0);
}
