/*
 * Builds the toast object and runs its one-shot life. The template creates the pill and its text
 * and hands the parts to the component; ShowToast then sets the message and starts a fade, a pop
 * and a rise side by side. The end of the rise destroys the object, so each message needs a new
 * toast.
 */
#include "game/shell/popup/Toast.h"

#include "game/shell/TemplateBuilder.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

constexpr float FADE_TIME = 0.5f;
constexpr float POP_SCALE = 1.3f;
constexpr float POP_TIME = 0.25f;

}  // namespace

void Toast::SetParts(Text* text, CanvasGroup* canvasGroup) {
    _text = Ref<Text>(text);
    _canvasGroup = Ref<CanvasGroup>(canvasGroup);
}

void Toast::ShowToast(const std::string& mess, float height, float time) {
    if (_text) _text->SetText(mess);
    Transform& t = GetTransform();
    t.SetLocalScale({1, 1, 1});
    _duration = time;
    // With time 2 the fade starts at 1 s and is done at 1.5 s, before the rise ends at 2 s. Both
    // this delay and the settling below use time - 1, so time has to be above 1.
    if (_canvasGroup)
        Tween::DoFade(*_canvasGroup, 0, FADE_TIME).SetDelay(time - 1).SetUpdate(true).SetLink(this);
    Sequence::Create()
        .Append(Tween::DoScale(t, POP_SCALE, POP_TIME).SetEase(Ease::OutSine))
        .Append(Tween::DoScale(t, 1, time - 1).SetEase(Ease::InOutSine))
        .SetUpdate(true)
        .SetLink(this);
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // The target is relative to where the toast stands now, so it must be placed before ShowToast:
    // from y 0 a height of 300 ends at 300.
    Tween::DoAnchorPosY(*rect, rect->AnchoredPosition().y + height, _duration)
        .SetEase(Ease::OutSine)
        .SetUpdate(true)
        .SetLink(this)
        .OnComplete([this] { Engine::Current().Destroy(&GetGameObject()); });
}

auto Toast::PartList() {
    return std::tuple{MemberPart("_text", &Toast::_text),
                      MemberPart("_canvasGroup", &Toast::_canvasGroup)};
}

std::vector<std::string> Toast::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void Toast::OnDestroy() {
    // The rise's callback captures this, so no linked tween may outlive the component.
    Tweens::Kill(this);
}

Template ToastTemplate() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("Toast", parent);
        root->AddComponent<RectTransform>()->Place(build::CENTER, build::CENTER, {}, {820, 120});
        auto* group = root->AddComponent<CanvasGroup>();
        // Lets touches through to whatever lies under the toast.
        group->SetBlocksRaycasts(false);
        Image* pill = build::Sliced(
            build::AddImage("Back", root, "ui/slider_track", build::CENTER, {}, {820, 120}), 28);
        pill->SetColor(build::NIGHT.WithAlpha(0.92f));
        Text* text = build::Outlined(
            build::AddText("Text", root, "", 48, Color::White(), build::CENTER, {0, 2}, {780, 100}),
            4);
        root->AddComponent<Toast>()->SetParts(text, group);
        return root;
    };
}
