/*
 * Checks what canvases send to the renderer: the order of drawing, the size art is rasterised at,
 * clipping, and drawing into a texture. Most tests place images, clear the recorder with Forget,
 * run one frame and look at the recorded triangle calls. Drawn reduces those calls to their
 * textures in order, and TextureOf looks up the texture expected for a sprite at a pixel size, so
 * one comparison covers order, art and size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class DrawTest : public UiTest {
  protected:
    Image* Art(const std::string& sprite, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        Image* image = Box(sprite, center, size, parent);
        image->SetSprite(sprite);
        return image;
    }
    // Works as an expected value because the same sprite and size give the same id, while another
    // size gives another. The sprite must exist, since the result of Find is dereferenced
    // unchecked.
    TextureId TextureOf(const std::string& sprite, PixelSize size) {
        return RenderSystem::Current().Textures().Get(*Sprite::Find(sprite), size);
    }
    std::vector<TextureId> Drawn() {
        std::vector<TextureId> out;
        for (const auto& call : recorder->Calls())
            if (call.kind == RecordingRenderer::Call::Kind::Triangles)
                out.push_back(call.quad.texture);
        return out;
    }
};

TEST_F(DrawTest, CanvasesByOrderThenHierarchyOrder) {
    Image* panel = Art("ui/panel", {540, 960}, {400, 400});
    Art("icons/coin", {0, 0}, {100, 100}, &panel->GetGameObject());
    GameObject* back = engine.CreateObject("Back");
    // Created after the panel, yet drawn first, because its order is below that of the fixture's
    // canvas.
    back->AddComponent<Canvas>()->SetSortingOrder(-1);
    back->AddComponent<CanvasScaler>();
    Art("icons/heart", {0, 0}, {120, 112}, back);
    Image* hidden = Art("icons/star", {100, 100}, {50, 50});
    // At alpha 0 the star is left out entirely, so it has no entry in the expected list.
    hidden->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0);

    recorder->Forget();
    Step();
    EXPECT_EQ(Drawn(), (std::vector<TextureId>{TextureOf("icons/heart", {120, 112}),
                                               TextureOf("ui/panel", {400, 400}),
                                               TextureOf("icons/coin", {100, 100})}));
}

TEST_F(DrawTest, ArtIsRasterisedAtTheSizeItIsDrawn) {
    static_cast<NullRenderer&>(RenderSystem::Current().GetRenderer()).SetOutputSize({540, 960});
    // 101 units at half scale are 50.5 pixels, which rounds up to 51. The half-unit centre puts
    // the left edge at 540.5 - 50.5 = 490, a whole 245 pixels.
    Art("icons/coin", {540.5f, 960.5f}, {101, 101});
    recorder->Forget();
    Step();
    // Half the reference size: the coin is rasterised at 51 pixels, not drawn from a bigger one.
    EXPECT_EQ(Drawn(), std::vector<TextureId>{TextureOf("icons/coin", {51, 51})});
}

TEST_F(DrawTest, MaskClipsItsChildrenToItsScreenRectangle) {
    Image* viewport = Box("viewport", {540, 960}, {200, 100});
    viewport->GetGameObject().AddComponent<RectMask2D>();
    Art("icons/coin", {0, 0}, {300, 300}, &viewport->GetGameObject());
    recorder->Forget();
    Step();
    std::vector<RecordingRenderer::Call> calls;
    for (const auto& call : recorder->Calls())
        if (call.kind == RecordingRenderer::Call::Kind::Triangles) calls.push_back(call);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].clip, (Rect{0, 0, 1080, 1920}));  // the viewport itself is not clipped
    // The viewport's own rectangle: 540 - 100 = 440 and 960 - 50 = 910, at 200 by 100. The coin is
    // larger, so its own bounds would give a different clip.
    EXPECT_EQ(calls[1].clip, (Rect{440, 910, 200, 100}));
}

// A canvas with a target texture is a picture of a layout: laid out for the target, drawn only
// when asked, and out of the pointer's way.
TEST_F(DrawTest, CanvasWithATargetDrawsOnlyIntoItWhenAsked) {
    GameObject* page = engine.CreateObject("Page");
    auto* pageCanvas = page->AddComponent<Canvas>();
    GameObject* paperObject = engine.CreateObject("Paper", &page->GetTransform());
    auto* paper = paperObject->AddComponent<RectTransform>();
    paper->Stretch();
    paperObject->AddComponent<Image>()->SetSprite("ui/panel");
    // Wide where the screen is tall, so a layout made for the screen by mistake could not match.
    const TextureId target = recorder->CreateRenderTarget({1024, 512});
    pageCanvas->SetTargetTexture(target);

    recorder->Forget();
    Step();
    for (const auto& call : recorder->Calls())
        EXPECT_NE(call.kind, RecordingRenderer::Call::Kind::Triangles);
    // The middle of the screen, where the stretched paper would catch the pointer if its canvas
    // took part in raycasts.
    Input::InjectPointerDown({540, 960});
    Step();
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());

    recorder->Forget();
    // Draws at once, without a Step, and lays the page out for the target first, as the paper's
    // rectangle shows.
    pageCanvas->RenderToTarget(*recorder, Color::White());
    EXPECT_EQ(paper->CanvasRect(), (Rect{0, 0, 1024, 512}));
    ASSERT_EQ(recorder->Calls().size(), 2u);
    EXPECT_EQ(recorder->Calls()[0].kind, RecordingRenderer::Call::Kind::Clear);
    EXPECT_EQ(recorder->Calls()[1].target, target);
    // The renderer is handed back with its target reset, so later drawing does not land in the
    // picture.
    EXPECT_EQ(recorder->RenderTarget(), 0u);
}

}  // namespace
