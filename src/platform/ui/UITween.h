#pragma once

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI properties. Each targets the component it changes, so it dies with it.
namespace Tween {

TweenHandle DoAnchorPos(RectTransform& rect, Vec2 position, float duration);
TweenHandle DoAnchorPosX(RectTransform& rect, float x, float duration);
TweenHandle DoAnchorPosY(RectTransform& rect, float y, float duration);
TweenHandle DoSizeDelta(RectTransform& rect, Vec2 size, float duration);
TweenHandle DoColor(Graphic& graphic, Color color, float duration);
TweenHandle DoFade(Graphic& graphic, float alpha, float duration);
TweenHandle DoFade(CanvasGroup& group, float alpha, float duration);
TweenHandle DoFillAmount(Image& image, float amount, float duration);

}  // namespace Tween
}  // namespace engine
