/*
 * Checks how a camera maps between screen pixels and world units, and which camera counts as the
 * main one. The fixture puts a renderer that reports a chosen output size behind the render
 * system, so the expected numbers follow from that size, the orthographic size and the camera's
 * position. The tests change those inputs and ask the camera again at once, without stepping a
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    // Ownership of the renderer moves to the render system, so its plain pointer is taken first.
    // The orthographic size is half the visible height: 9.6 units over 960 pixels give 100 pixels
    // per unit.
    CameraTest() {
        auto owned = std::make_unique<NullRenderer>(PixelSize{540, 960});
        output = owned.get();
        RenderSystem::Current().SetRenderer(std::move(owned));
        camera = engine.CreateObject("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(4.8f);
        camera->GetTransform().SetPosition({0, 0, -10});
    }
    static void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    Engine engine;
    NullRenderer* output;
    Camera* camera;
};

// Screen y grows downwards and world y upwards, and the screen point's z is the distance in front
// of the camera. In the high DPI case there are 200 pixels per unit, so 200 right and 100 up
// become 1 and 0.5, and a depth of 5 from z = -10 gives -5.
TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    struct Case {
        Vec2 cameraAt;
        PixelSize screen;
        float size;
        Vec3 screenPoint, world;
    } cases[] = {
        {{0, 0}, {540, 960}, 4.8f, {270, 480, 10}, {0, 0, 0}},
        {{0, 0}, {540, 960}, 4.8f, {0, 0, 10}, {-2.7f, 4.8f, 0}},  // top-left
        {{0, 0}, {540, 960}, 4.8f, {540, 960, 10}, {2.7f, -4.8f, 0}},
        {{1, -2}, {540, 960}, 4.8f, {370, 480, 10}, {2, -2, 0}},
        {{0, 0}, {1080, 1920}, 4.8f, {540 + 200, 960 - 100, 5}, {1, 0.5f, -5}},  // high DPI
        {{0, 0}, {540, 960}, 9.6f, {270 + 50, 480, 10}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        camera->GetTransform().SetPosition({c.cameraAt.x, c.cameraAt.y, -10});
        output->SetOutputSize(c.screen);
        camera->SetOrthographicSize(c.size);
        SCOPED_TRACE(testing::Message() << c.screenPoint.x << "," << c.screenPoint.y);
        ExpectNear(camera->ScreenToWorldPoint(c.screenPoint), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screenPoint);
    }
}

TEST_F(CameraTest, TheRayThroughAScreenPointRunsIntoTheScreen) {
    camera->GetTransform().SetPosition({3, 1, -10});
    // This is the bottom-left corner: half the view is 2.7 units wide and 4.8 high, both taken
    // from the camera's position.
    const Ray ray = camera->ScreenPointToRay({0, 960});
    ExpectNear(ray.origin, {3 - 2.7f, 1 - 4.8f, -10});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(10), {3 - 2.7f, 1 - 4.8f, 0});
}

TEST_F(CameraTest, ATargetTextureGivesTheScreenItsSize) {
    const TextureId target = output->CreateRenderTarget({100, 200});
    camera->SetTargetTexture(target);
    EXPECT_EQ(camera->ScreenSize(), (PixelSize{100, 200}));
    // The target is 200 pixels high and still shows 9.6 units; the window's height no longer
    // counts.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 200 / 9.6f);
    ExpectNear(camera->ScreenToWorldPoint({50, 100, 10}), {0, 0, 0});
    // The only camera now draws into a texture, so none is left to be the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, MainIsTheEnabledWindowCameraOfLowestDepth) {
    EXPECT_EQ(Camera::Main(), camera);
    auto* second = engine.CreateObject("second")->AddComponent<Camera>();
    second->SetDepth(-1);
    EXPECT_EQ(Camera::Main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), camera);
    camera->GetGameObject().SetActive(false);
    // An inactive object rules its camera out just as disabling the component does.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
