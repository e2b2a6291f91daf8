/*
 * Plays the clock panel as one timed sequence that is built when the object is enabled and killed
 * when it is disabled. OnEnable first puts the panel and the text back to their starting looks,
 * because an earlier run leaves the frame shrunk and switched off. The sequence's last step calls
 * Finish, which hides the popup and resets the stage's time. The template builds the object tree
 * and hands the frame and the timer over through SetParts.
 */
#include "game/stage/Booster3Effect.h"

#include "game/board/StageManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/UIManager.h"
#include "game/stage/GameplayUIManager.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

// The hold and the flash times are each used twice, so the run lasts 0.25 + 0.5 + 0.25 + 0.25 +
// 0.5 + 0.5 = 2.25 seconds. DURATION in the header is written out by hand and has to follow any
// change here.
constexpr float POP_TIME = 0.25f;
constexpr float HOLD_TIME = 0.5f;
constexpr float FLASH_TIME = 0.25f;
constexpr float FLASH_SCALE = 1.3f;
constexpr float SHRINK_TIME = 0.5f;
constexpr Color FLASH_GREEN{0, 1, 0, 1};

}  // namespace

void Booster3Effect::SetParts(RectTransform* frame, Text* timerTxt) {
    _frame = frame;
    _timerTxt = timerTxt;
}

auto Booster3Effect::PartList() {
    return std::tuple{MemberPart("_frame", &Booster3Effect::_frame),
                      MemberPart("_timerTxt", &Booster3Effect::_timerTxt)};
}

std::vector<std::string> Booster3Effect::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

void Booster3Effect::OnEnable() {
    PopEffect();
    RectTransform* frame = _frame.Get();
    Text* timer = _timerTxt.Get();
    if (!frame || !timer) return;
    auto* stage = StageManager::Instance();
    // The remaining time is read once here, so the panel shows a fixed value until the flash;
    // without a stage both times read 0.
    const int now = stage ? stage->GetCurrentTime() : 0;
    const int full = stage ? stage->GetLimitTime() : 0;
    frame->GetGameObject().SetActive(true);
    timer->SetText(GameplayUIManager::TimerText(now));
    timer->SetColor(Color::White());
    timer->GetTransform().SetLocalScale({1, 1, 1});
    frame->SetAnchoredPosition({0, 0});
    frame->GetTransform().SetLocalScale({0, 0, 0});
    Transform& frameT = frame->GetTransform();
    Transform& timerT = timer->GetTransform();
    // The flash callback runs later than this method, so it holds a Ref and checks it before
    // writing the text.
    Ref<Text> label(timer);
    _sequence.Kill();
    // The text turns to the full time when the growing half of the flash completes, 0.25 + 0.5 +
    // 0.25 = 1 second in, at the largest scale and the full green. Each Join runs beside the
    // Append before it, so colour and scale move together.
    _sequence =
        Sequence::Create()
            .Append(Tween::DoScale(frameT, 1, POP_TIME).SetEase(Ease::OutBack))
            .AppendInterval(HOLD_TIME)
            .Append(Tween::DoScale(timerT, FLASH_SCALE, FLASH_TIME).OnComplete([label, full] {
                if (label) label->SetText(GameplayUIManager::TimerText(full));
            }))
            .Join(Tween::DoColor(*timer, FLASH_GREEN, FLASH_TIME))
            .Append(Tween::DoScale(timerT, 1, FLASH_TIME))
            .Join(Tween::DoColor(*timer, Color::White(), FLASH_TIME))
            .AppendInterval(HOLD_TIME)
            .Append(Tween::DoScale(frameT, 0, SHRINK_TIME).SetEase(Ease::InBack))
            .AppendCallback([this] { Finish(); })
            .SetUpdate(true)
            .SetLink(this);
}

void Booster3Effect::OnDisable() {
    _sequence.Kill();
}

void Booster3Effect::Finish() {
    if (auto* ui = UIManager::Instance()) ui->HidePopup();
    if (RectTransform* frame = _frame.Get()) frame->GetGameObject().SetActive(false);
    // This is the class's one call to ResetTime, so a sequence killed by OnDisable before its end
    // does not reach it.
    if (auto* stage = StageManager::Instance()) stage->ResetTime();
}

Template Booster3EffectTemplate() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("Booster3Effect", parent);
        auto* rootRect = root->AddComponent<RectTransform>();
        rootRect->Stretch({}, {});
        root->AddComponent<CanvasGroup>();
        // Takes the pointer while the clock turns, so nothing is picked up meanwhile.
        build::Fill("Blocker", root)
            ->GetGameObject()
            .AddComponent<Image>()
            ->SetColor(Color{0, 0, 0, 0.35f});
        Image* panel = build::Sliced(
            build::AddImage("Frame", root, "ui/panel", build::CENTER, {}, {560, 420}), 40);
        auto* frame = panel->GetGameObject().GetComponent<RectTransform>();
        build::AddImage("Clock", &panel->GetGameObject(), "icons/clock", build::CENTER, {0, 90},
                        {170, 170});
        Text* timer =
            build::Outlined(build::AddText("Timer", &panel->GetGameObject(), "00:00", 110,
                                           Color::White(), build::CENTER, {0, -100}, {480, 140}),
                            6);
        // The frame waits switched off; OnEnable switches it on once the parts are known, and
        // Finish switches it off again.
        panel->GetGameObject().SetActive(false);
        auto* popup = root->AddComponent<Booster3Effect>();
        popup->SetMainUI(rootRect);
        popup->SetParts(frame, timer);
        return root;
    };
}
