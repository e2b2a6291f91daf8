/*
 * Builds a scene that shows one message and then ends the run. The builder lays a panel with the
 * text and a hint on a single canvas, and puts a component on that canvas which watches the input
 * and the clock each frame and asks the engine to quit.
 */
#include "scenes/NoticeScene.h"

#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/UIScaler.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes {
namespace {

using namespace build;

class CloseOnTap final : public engine::Component {
  public:
    void Update() override {
        engine::Engine& engine = engine::Engine::Current();
        // Unscaled time keeps the wait running when game time is slowed or paused.
        _shown += engine.GetTime().UnscaledDeltaTime();
        const bool asked = engine::Input::GetPointerDown() ||
                           engine::Input::GetKeyDown(engine::Key::Escape) ||
                           engine::Input::GetKeyDown(engine::Key::Enter);
        if (asked || _shown >= SHOWN_FOR) engine.Quit();
    }

  private:
    // In seconds. Frame times are added up, so the quit comes on the first frame whose total
    // reaches 12, not exactly at 12.
    static constexpr float SHOWN_FOR = 12;
    float _shown = 0;
};

}  // namespace

void BuildNoticeScene(engine::Scene& scene, const std::string& message) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(NIGHT);
    camera->GetTransform().SetPosition({0, 0, -10});

    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<UIScaler>();
    canvas->AddComponent<CloseOnTap>();
    engine::Image* panel =
        Sliced(AddImage("Panel", canvas, "ui/panel", CENTER, {0, 0}, {900, 560}), 60);
    AddText("Message", &panel->GetGameObject(), message, 50, BROWN, CENTER, {0, 40}, {760, 360});
    AddText("Hint", &panel->GetGameObject(), "Tap to close", 36, WOOD_SHADOW, BOTTOM, {0, 60},
            {760, 60});
}

}  // namespace scenes
