/*
 * Plays a dialog's entrance and exit as tween sequences over a group alpha and a panel position,
 * with `_effect` holding the current one. Enabling the popup starts the entrance; Hide starts the
 * exit, whose last step switches the object off. Each new effect kills the one before it, so an
 * old exit cannot deactivate a popup that has just been shown again.
 */
#include "game/shell/popup/Popup.h"

#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITween.h"

using namespace engine;

void Popup::SetMainUI(RectTransform* mainUI) {
    _mainUI = Ref<RectTransform>(mainUI);
}

void Popup::OnEnable() {
    PopEffect();
}

// Finds the group on first use and adds one if the object has none, so callers can use the
// reference without a check.
CanvasGroup& Popup::Group() {
    if (!_canvasGroup) {
        CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>();
        if (!group) group = GetGameObject().AddComponent<CanvasGroup>();
        _canvasGroup = Ref<CanvasGroup>(group);
    }
    return *_canvasGroup;
}

void Popup::PopEffect() {
    _hiding = false;
    _effect.Kill();
    CanvasGroup& group = Group();
    group.SetAlpha(0);
    Sequence sequence = Sequence::Create();
    sequence.Join(Tween::DoFade(group, 1, EFFECT_TIME));
    if (RectTransform* main = _mainUI.Get()) {
        // The resting place is read at the first showing only, because Hide leaves the panel sunk.
        // With rest y 0 and offset 200, the entrance runs from 200 to 0 and the exit ends at -200;
        // reading again there would move the resting place down.
        if (!_isInitialized) {
            _toPos = main->AnchoredPosition();
            _isInitialized = true;
        }
        main->SetAnchoredPosition({_toPos.x, _toPos.y + _offsetY});
        sequence.Join(Tween::DoAnchorPos(*main, _toPos, EFFECT_TIME).SetEase(Ease::OutBack));
    }
    _effect = sequence.SetUpdate(true).SetLink(this);
}

void Popup::Hide() {
    _effect.Kill();
    _hiding = true;
    CanvasGroup& group = Group();
    group.SetAlpha(1);
    Sequence sequence = Sequence::Create();
    sequence.Join(Tween::DoFade(group, 0, EFFECT_TIME));
    if (RectTransform* main = _mainUI.Get()) {
        const Vec2 from = main->AnchoredPosition();
        sequence.Join(Tween::DoAnchorPos(*main, {from.x, from.y - _offsetY}, EFFECT_TIME)
                          .SetEase(Ease::InBack));
    }
    sequence.AppendCallback([this] {
        _hiding = false;
        GetGameObject().SetActive(false);
    });
    _effect = sequence.SetUpdate(true).SetLink(this);
}

void Popup::SetButtonsInteractable(bool interactable) {
    for (GameButton* button : GetGameObject().GetComponentsInChildren<GameButton>())
        button->SetInteractable(interactable);
}

// Stops the exit where it stands, before its callback can deactivate the object. Alpha and
// position stay as they are until PopEffect sets them again.
void Popup::CancelHide() {
    _effect.Kill();
    _hiding = false;
}

// The return type is deduced, so this definition has to stay above its use in MissingParts.
auto Popup::PartList() {
    return std::tuple{MemberPart("_mainUI", &Popup::_mainUI)};
}

std::vector<std::string> Popup::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void Popup::OnDestroy() {
    _effect.Kill();
}
