/*
 * Builds the app's first scene: service objects, the game manager, the start-up work with the
 * default skins, a plain camera, sound and the loading screen. The game manager is made only if
 * none exists yet, so building the scene again reuses it. The loading screen is instantiated last,
 * after the managers, camera and sound.
 */
#include "scenes/LoadingScene.h"

#include "game/cosmetics/AssetsManager.h"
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
    // Made as a child of the manager's object, so the offline view lives and dies with it.
    auto* view = Engine::Current()
                     .Instantiate(NoInternetViewTemplate(), &object->GetTransform())
                     ->GetComponent<NoInternetView>();
    object->AddComponent<GameManager>()->SetParts(view);
}

// The first skin of every part of the cook: the look a new player starts in.
std::vector<const SkinDataSO*> DefaultSkins() {
    // A slot without a first skin is skipped, so the list may be shorter than the number of slots.
    std::vector<const SkinDataSO*> skins;
    for (const OutfitAssets& slot : AssetsManager::Shipped())
        if (const SkinDataSO* first = slot.GetSkin(0)) skins.push_back(first);
    return skins;
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
    BuildServiceObjects();
    BuildGameManager(scene);
    StartUpManager* startUp = scene.CreateObject("StartUpManager")->AddComponent<StartUpManager>();
    startUp->SetSkinsDefault(DefaultSkins());
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0xFFE8C7));
    scene.CreateObject("SFXManager")->AddComponent<SFXManager>();
    Engine::Current().Instantiate(LoadingScreenTemplate());
}

}  // namespace scenes
