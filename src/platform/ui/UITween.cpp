/*
 * Wraps single properties of UI components as getter and setter pairs and hands them to the
 * generic tween with an end value and a duration. The component's address is passed as the tween's
 * target and also captured by the lambdas as a raw pointer, so they rely on the tween ending when
 * its target does.
 */
#include "platform/ui/UITween.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::Tween {

TweenHandle DoAnchorPos(RectTransform& rect, Vec2 position, float duration) {
    RectTransform* r = &rect;
    return To<Vec2>(
        r, [r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); },
        position, duration);
}

TweenHandle DoAnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return To<float>(
        r, [r] { return r->AnchoredPosition().x; },
        [r](float v) {
            // Reads y afresh on each step, so a DoAnchorPosY on the same rectangle can run
            // alongside without being undone.
            r->SetAnchoredPosition({v, r->AnchoredPosition().y});
        },
        x, duration);
}

TweenHandle DoAnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return To<float>(
        r, [r] { return r->AnchoredPosition().y; },
        [r](float v) {
            // Keeps the current x: if x is 40 by now and v is 12, this writes (40, 12).
            r->SetAnchoredPosition({r->AnchoredPosition().x, v});
        },
        y, duration);
}

TweenHandle DoSizeDelta(RectTransform& rect, Vec2 size, float duration) {
    RectTransform* r = &rect;
    return To<Vec2>(
        r, [r] { return r->SizeDelta(); }, [r](Vec2 s) { r->SetSizeDelta(s); }, size, duration);
}

TweenHandle DoColor(Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    return To<Color>(
        g, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, color, duration);
}

// Animates alpha alone, so the caller need not know the graphic's red, green and blue.
TweenHandle DoFade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return To<float>(
        g, [g] { return g->GetColor().a; }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

// Changes the group's own alpha and leaves the colours of its graphics as they are.
TweenHandle DoFade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return To<float>(
        g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

TweenHandle DoFillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return To<float>(
        i, [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount,
        duration);
}

}  // namespace engine::Tween
