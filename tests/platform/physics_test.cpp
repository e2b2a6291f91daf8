/*
 * Places box and circle colliders in a new engine for each test and compares what rays and overlap
 * queries return with distances and names worked out by hand. The fixture's helpers build an
 * object with its collider, and the tests then call the static Physics2D functions, which take no
 * engine. No frame is stepped, so a move, a disable or a destroy has to show in the very next
 * query. The layer name tests need no engine: they write name tables that outlive a test, so each
 * ends by giving an empty list.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SortingLayers.h"
#include "support/allocation_counter.h"

using namespace engine;

namespace {

// These numbers match the name list used further down: names are counted from 1, so "Tray" as the
// second is 2 and "Skewer" as the third is 3.
constexpr int kTray = 2, kSkewer = 3;

class PhysicsTest : public ::testing::Test {
  protected:
    // The layer is set after the collider is added, so a query must go by the layer the object has
    // now, not the one it had when the collider was attached. The z of the position decides which
    // of two overlapping colliders is in front.
    BoxCollider2D* Box(const char* name, Vec3 position, Vec2 size, int layer = kTray) {
        GameObject* o = engine.CreateObject(name);
        o->GetTransform().SetPosition(position);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        o->SetLayer(layer);
        return box;
    }
    CircleCollider2D* Circle(const char* name, Vec3 position, float radius, int layer = kTray) {
        GameObject* o = engine.CreateObject(name);
        o->GetTransform().SetPosition(position);
        auto* circle = o->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        o->SetLayer(layer);
        return circle;
    }
    // A hit that found nothing tests as false, so that is checked before its collider is followed.
    static std::string HitName(const RaycastHit2D& hit) {
        return hit ? hit.collider->GetGameObject().Name() : "none";
    }

    Engine engine;
};

TEST_F(PhysicsTest, RayHitsTheFirstColliderAlongItsDirection) {
    Box("left", {-3, 0}, {1, 1});
    Circle("right", {3, 0}, 0.5f);
    Box("far right", {6, 0}, {1, 1});
    Box("above", {0, 4}, {2, 2});

    struct Case {
        Vec2 origin, direction;
        float length;
        const char* hit;
        // Zero means the distance is not compared: it stands for a miss, or for the diagonal ray
        // that is measured separately after the loop.
        float distance;
    } cases[] = {
        {{0, 0}, {1, 0}, 20, "right", 2.5f},
        {{0, 0}, {-5, 0}, 20, "left", 2.5f},  // direction need not be a unit vector
        {{10, 0}, {-1, 0}, 20, "far right", 3.5f},
        {{0, 0}, {0, 1}, 20, "above", 3},
        {{0, 0}, {1, 0}, 2, "none", 0},  // too short
        {{0, 0}, {0, -1}, 20, "none", 0},
        {{1, -2}, {1, 1}, 20, "right", 0},  // distance checked below
    };
    // Expected distances run to the near surface, not the centre. From x = 10 going left, the box
    // centred on 6 has its face at 6.5, so the distance is 3.5; the circle at 3 with radius 0.5 is
    // met at 2.5.
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.length);
        EXPECT_EQ(HitName(hit), c.hit) << c.origin.x << "," << c.origin.y;
        if (hit && c.distance > 0) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.hit;
        }
    }
    // This line passes through the circle's centre at (3, 0), so the hit point must lie one
    // radius, 0.5, away from it. Checking that avoids working out the point's coordinates.
    const RaycastHit2D diagonal = Physics2D::Raycast({1, -2}, {1, 1}, 20);
    EXPECT_NEAR(Vec2::Distance(diagonal.point, {3, 0}), 0.5f, 1e-4f) << "on the circle's edge";
    const RaycastHit2D right = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    EXPECT_EQ(right.point, Vec2(2.5f, 0));
    // The normal points out of the surface, back towards where the ray came from.
    EXPECT_EQ(right.normal, Vec2(-1, 0));
}

TEST_F(PhysicsTest, ARayWithNoDirectionFindsWhatHoldsItsOrigin) {
    // The back box spans x from -1 to 1 and the front one from -0.5 to 1.5. So 0.2 lies in both
    // and the lower z wins, while -0.8 lies in the back one alone.
    Box("back", {0, 0, 1}, {2, 2});
    Box("front", {0.5f, 0, -1}, {2, 2});
    EXPECT_EQ(HitName(Physics2D::Raycast({0.2f, 0}, {0, 0}, 20)), "front") << "nearer the camera";
    EXPECT_EQ(HitName(Physics2D::Raycast({-0.8f, 0}, {0, 0}, 20)), "back");
    EXPECT_EQ(HitName(Physics2D::Raycast({5, 5}, {0, 0}, 20)), "none");
    const RaycastHit2D inside = Physics2D::Raycast({0.2f, 0}, {1, 0}, 20);
    EXPECT_EQ(inside.distance, 0) << "a collider holding the origin is met at once";
    // A zero length is enough when there is no direction, and the point query must agree with the
    // ray on the collider.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0}), Physics2D::Raycast({-0.8f, 0}, {}, 0).collider);
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformsRotationAndScale) {
    // The box is 4 tall, so it reaches 2 from its centre and 1.9 is just inside.
    BoxCollider2D* box = Box("stick", {0, 0}, {0.2f, 4});
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 1.9f}));
    box->GetTransform().SetRotation(90);  // now lies along x
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 1.9f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({-1.9f, 0}));
    box->GetTransform().SetRotation(-45);  // along the ray's direction
    // The ray's start is √50, about 7.07, from the centre. The long axis now lies on the ray, so
    // the box's short end is met 2 units earlier, at about 5.07.
    EXPECT_NEAR(Physics2D::Raycast({-5, -5}, {1, 1}, 20).distance, std::sqrt(50.f) - 2, 1e-3f);

    CircleCollider2D* circle = Circle("ball", {10, 0}, 0.5f);
    circle->SetOffset({1, 0});
    GameObject* parent = engine.CreateObject("parent");
    circle->GetTransform().SetParent(&parent->GetTransform());
    // The parent is still at the origin and unscaled when the ball is attached, so the ball starts
    // at x = 10. This scale then takes it to 20 and its offset of 1 to 2, giving 22. The radius
    // becomes 0.5 × 3 = 1.5, which the points at 1.4 and 1.6 bracket.
    parent->GetTransform().SetLocalScale({2, 3, 1});
    // Offset scaled by the parent; radius by the larger scale.
    const Vec2 centre = circle->WorldCentre();
    EXPECT_NEAR(centre.x, 22, 1e-4f);
    EXPECT_NEAR(circle->WorldRadius(), 1.5f, 1e-6f);
    EXPECT_TRUE(Physics2D::OverlapPoint({22, 1.4f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({22, 1.6f}));
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreIgnored) {
    // The front box wins whenever it takes part, so the name that comes back tells whether it was
    // considered.
    BoxCollider2D* front = Box("front", {0, 0, -1}, {1, 1});
    Box("back", {0, 0, 1}, {1, 1});
    front->SetEnabled(false);
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {})), "back");
    front->SetEnabled(true);
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {})), "front");
    front->GetGameObject().SetActive(false);
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {})), "back");
    front->GetGameObject().SetActive(true);
    // The object is made active again first, so that only its destruction can explain why the back
    // box is found.
    engine.Destroy(&front->GetGameObject());
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {})), "back");
    std::array<Collider2D*, 4> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, buffer), 1);
}

TEST_F(PhysicsTest, LayerMasksChooseTheLayersQueried) {
    Box("tray", {0, 0, 1}, {2, 2}, kTray);
    Box("skewer", {0, 0, -1}, {1, 1}, kSkewer);
    const uint32_t tray = Layers::Mask(kTray), skewer = Layers::Mask(kSkewer);
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {}, 20, tray)), "tray");
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {}, 20, skewer)), "skewer");
    // With both layers in the mask the choice falls back to depth, and the skewer has the lower z.
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {}, 20, tray | skewer)), "skewer");
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {}, 20, Layers::Mask(0))), "none");
    std::array<Collider2D*, 4> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.1f, buffer, skewer), 1);
    EXPECT_EQ(buffer[0]->GetGameObject().Name(), "skewer");
}

// The engine knows layers by number; names are the game's, given at start and given afresh.
TEST(LayerNamesTest, NamesGivenFromOneOnAreFoundAndRenamingForgetsTheOld) {
    Layers::Name({"UI", "Tray", "Skewer"});
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Skewer"), kSkewer);
    // The unknown name adds no bit to the mask and does not spoil the other two.
    EXPECT_EQ(Layers::GetMask({"Tray", "Skewer", "Nothing"}),
              Layers::Mask(kTray) | Layers::Mask(kSkewer));
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // A new list replaces the whole table, so layer 2 loses its name as well as layer 1 changing.
    Layers::Name({"Board"});
    EXPECT_EQ(Layers::NameToLayer("Tray"), -1);
    EXPECT_EQ(Layers::LayerToName(1), "Board");
    EXPECT_EQ(Layers::LayerToName(kTray), "");
    EXPECT_EQ(Layers::LayerToName(Layers::COUNT), "");
    Layers::Name({});
}

TEST(LayerNamesTest, SortingLayersReadUnknownNamesAsDefault) {
    SortingLayers::Name({"Board", "Skewer"});
    EXPECT_EQ(SortingLayers::IndexOf("Skewer"), 2);
    // Unlike the physics layers, which answer -1, an unknown sorting layer reads as index 0, the
    // default one.
    EXPECT_EQ(SortingLayers::IndexOf("Effect"), 0);
    EXPECT_EQ(SortingLayers::NameOf(1), "Board");
    EXPECT_EQ(SortingLayers::NameOf(-1), "Default");
    SortingLayers::Name({});
}

TEST_F(PhysicsTest, OverlapFillsTheCallersBufferWithoutAllocating) {
    for (int i = 0; i < 6; ++i) Circle("tray", {0.3f * i, 0}, 0.2f);
    Box("far", {10, 0}, {1, 1});
    std::array<Collider2D*, 4> buffer{};
    int count = 0, small = 0;
    RaycastHit2D hit;
    // The results go into locals and are checked afterwards, so that only the three queries run
    // while allocations are counted.
    const size_t allocations = AllocationsDuring([&] {
        count = Physics2D::OverlapCircleNonAlloc({0.75f, 0}, 2, buffer);
        // The next circle starts at 0.3 - 0.2 = 0.1, beyond this radius of 0.05, so one is found.
        // It is written over the front of the same buffer.
        small = Physics2D::OverlapCircleNonAlloc({0, 0}, 0.05f, std::span(buffer).first(2));
        hit = Physics2D::Raycast({-5, 0}, {1, 0}, 20);
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(count, 4) << "six touch the circle; the buffer holds four";
    for (Collider2D* c : buffer) EXPECT_NE(c, nullptr);
    EXPECT_EQ(small, 1);
    EXPECT_TRUE(hit);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({5, 5}, 0.5f, buffer), 0);
    // A box corner: the circle reaches it only when its radius covers the diagonal gap.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({11, 1}, 0.70f, buffer), 0);
    // The box's corner is at (10.5, 0.5), so the gap is √0.5, about 0.7071: a radius of 0.70 falls
    // short and 0.71 reaches.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({11, 1}, 0.71f, buffer), 1);
}

}  // namespace
