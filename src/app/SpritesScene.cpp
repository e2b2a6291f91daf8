#include "app/SpritesScene.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec3;

engine::SpriteRenderer* AddSprite(engine::Scene& scene, const std::string& name, Vec3 position,
                                  Color color, const char* layer, int order,
                                  engine::Transform* parent = nullptr) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition(position);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("test/" + name);
    sprite->SetColor(color);
    sprite->SetSortingLayerName(layer);
    sprite->SetSortingOrder(order);
    return sprite;
}

}  // namespace

void BuildSpritesScene(engine::Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(4.8f);
    camera->SetBackgroundColor(Color::Hex(0xFFE8C7));
    camera->GetTransform().SetPosition({0, 0, -10});

    // Higher order draws on top even though the later siblings come after in the hierarchy.
    AddSprite(scene, "card", {-1, 3}, Color::Hex(0x43B047), "Default", 2);
    AddSprite(scene, "card", {0, 2.8f}, Color::Hex(0x3D8BFD), "Default", 1);
    AddSprite(scene, "card", {1, 2.6f}, Color::Hex(0xE5484D), "Default", 0);

    // A later layer wins over any order: the disc sits on the panel, the other one under it.
    auto* panel = AddSprite(scene, "card", {0, 0.4f}, Color::Hex(0xFFF6E9), "Board", 0);
    panel->GetTransform().SetLocalScale({2.6f, 1.1f, 1});
    AddSprite(scene, "disc", {0.5f, 0.6f}, Color::White(), "Effect", -10);
    AddSprite(scene, "disc", {-1.9f, 0.9f}, Color::White(), "Default", 100);

    // Flip, rotation and scale.
    AddSprite(scene, "arrow", {-1.6f, -1.8f}, Color::White(), "Default", 0);
    AddSprite(scene, "arrow", {0, -1.8f}, Color::White(), "Default", 0)->SetFlipX(true);
    AddSprite(scene, "arrow", {1.6f, -1.8f}, Color::White(), "Default", 0)
        ->GetTransform()
        .SetLocalRotation(30);

    // Same layer and order: hierarchy order decides, children after their parent.
    auto* parent = AddSprite(scene, "disc", {-1.2f, -3.6f}, Color::Hex(0xF7B267), "Default", 0);
    parent->GetTransform().SetLocalScale({1.4f, 1.4f, 1});
    AddSprite(scene, "disc", {0.5f, 0}, Color::Hex(0x2A9D8F), "Default", 0,
              &parent->GetTransform());
    AddSprite(scene, "disc", {1.0f, 0}, Color::Hex(0xF2545B, 0.6f), "Default", 0,
              &parent->GetTransform());
}

}  // namespace app
