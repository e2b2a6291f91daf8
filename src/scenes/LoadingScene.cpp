#include "scenes/LoadingScene.h"

#include "game/shell/SFXManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/LoadingController.h"
#include "game/shell/flow/NoInternetView.h"
#include "game/shell/flow/StartUpManager.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "scenes/ServiceObjects.h"

using namespace engine;

namespace scenes {
namespace {

void BuildGameManager(Scene& scene) {
    if (GameManager::Instance()) return;
    GameObject* object = scene.CreateObject("GameManager");
    auto* view = Engine::Current()
                     .Instantiate(NoInternetViewTemplate(), &object->GetTransform())
                     ->GetComponent<NoInternetView>();
    object->AddComponent<GameManager>()->SetParts(view);
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
    BuildServiceObjects();
    BuildGameManager(scene);
    scene.CreateObject("StartUpManager")->AddComponent<StartUpManager>();
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0xFFE8C7));
    scene.CreateObject("SFXManager")->AddComponent<SFXManager>();
    Engine::Current().Instantiate(LoadingScreenTemplate());
}

}  // namespace scenes
