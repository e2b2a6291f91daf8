/*
 * Opens and closes a rectangular light around a target by resizing four panels. Focus measures the
 * gap from each panel's position to the padded target and tweens the panels to fill it; Unfocus
 * shrinks them back to nothing. SetParts has to run first, since Focus does nothing unless all
 * four panels are present.
 */
#include "game/stage/MaskInvertManager.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

Vec2 LocalOf(RectTransform& rect) {
    rect.Apply();
    const Vec3 p = rect.GetTransform().LocalPosition();
    return {p.x, p.y};
}

}  // namespace

void MaskInvertManager::SetParts(RectTransform* maskUp, RectTransform* maskDown,
                                 RectTransform* maskLeft, RectTransform* maskRight,
                                 RectTransform* hand, Image* edge, Vec2 padding) {
    _maskUp = maskUp;
    _maskDown = maskDown;
    _maskLeft = maskLeft;
    _maskRight = maskRight;
    _hand = hand;
    _edge = edge;
    _padding = padding;
    // The edge's own alpha is kept as the level Focus fades to, then cleared so that the edge is
    // invisible until the first Focus.
    if (edge) {
        Color shade = edge->GetColor();
        _edgeAlpha = shade.a;
        shade.a = 0;
        edge->SetColor(shade);
    }
}

RectTransform* MaskInvertManager::Panel(int side) const {
    switch (side) {
        case 0:
            return _maskUp.Get();
        case 1:
            return _maskDown.Get();
        case 2:
            return _maskLeft.Get();
        case 3:
            return _maskRight.Get();
        default:
            return nullptr;
    }
}

Image* MaskInvertManager::Edge() const {
    return _edge.Get();
}

void MaskInvertManager::Focus(RectTransform* target, float duration) {
    RectTransform *up = _maskUp.Get(), *down = _maskDown.Get(), *left = _maskLeft.Get(),
                  *right = _maskRight.Get();
    if (!target || !up || !down || !left || !right) return;
    const Vec2 t = LocalOf(*target);
    const Vec2 s = target->Size();
    const Vec2 p = _padding;
    if (RectTransform* hand = _hand.Get()) {
        hand->GetGameObject().SetActive(true);
        hand->GetTransform().SetLocalPosition({t.x, t.y, 0});
    }
    // For example, with the up and down panels at y 960 and -960, a target at y 100 that is 200
    // tall and padding of 60, upHeight is 960 - 100 - 100 - 60 = 700 and downHeight is 100 + 960 -
    // 100 - 60 = 900. The abs calls expect the down and left panels at negative coordinates.
    const float upHeight = LocalOf(*up).y - t.y - s.y / 2 - p.y;
    const float downHeight = t.y + std::abs(LocalOf(*down).y) - s.y / 2 - p.y;
    const float leftWidth = t.x + std::abs(LocalOf(*left).x) - s.x / 2 - p.x;
    const float rightWidth = LocalOf(*right).x - t.x - s.x / 2 - p.x;
    // The height is negative because it is a size delta, taken off the height a stretched panel
    // gets from its anchors. In the example it is -1600, which leaves 320 of 1920: the target plus
    // padding on both sides. sideY is then (900 - 700) / 2 = 100, the target's own y.
    const float sideHeight = -(upHeight + downHeight);
    const float sideY = (downHeight - upHeight) / 2;
    Tween::DoSizeDelta(*up, {0, upHeight}, duration);
    Tween::DoSizeDelta(*down, {0, downHeight}, duration);
    Tween::DoSizeDelta(*left, {leftWidth, sideHeight}, duration);
    Tween::DoSizeDelta(*right, {rightWidth, sideHeight}, duration);
    Tween::DoAnchorPosY(*left, sideY, duration);
    Tween::DoAnchorPosY(*right, sideY, duration);
    if (Image* edge = _edge.Get()) {
        RectTransform& rect = edge->GetRectTransform();
        // The edge jumps to its final place and size at once; only its alpha is animated.
        rect.SetAnchoredPosition(t);
        rect.SetSizeDelta(s + p * 2.f);
        Tween::DoFade(*edge, _edgeAlpha, duration);
    }
}

void MaskInvertManager::Unfocus(float duration) {
    if (RectTransform* hand = _hand.Get()) hand->GetGameObject().SetActive(false);
    for (int side = 0; side < 4; ++side) {
        RectTransform* panel = Panel(side);
        if (!panel) continue;
        Tween::DoSizeDelta(*panel, {0, 0}, duration);
        // Focus shifts only the left and right panels, so only they need moving back.
        if (side >= 2) Tween::DoAnchorPos(*panel, {0, 0}, duration);
    }
    if (Image* edge = _edge.Get()) Tween::DoFade(*edge, 0, duration);
}

void MaskInvertManager::OnDestroy() {
    Singleton<MaskInvertManager>::OnDestroy();
    for (int side = 0; side < 4; ++side)
        if (RectTransform* panel = Panel(side)) Tweens::Kill(panel);
    if (Image* edge = _edge.Get()) Tweens::Kill(edge);
}
