#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/Engine.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Layers.h"

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the enabled colliders. A linear scan: the game has a few dozen colliders.
// Nothing here allocates.
class Physics2D final : public EngineSystem {
  public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // The physics of the running engine (created on first use).
    static Physics2D& Current();

    // The first collider on the mask's layers the ray meets within distance. A collider holding
    // the origin is met at distance 0; a zero direction finds only those (a point query). Among
    // equal distances the collider nearest the camera (lowest z) wins, then the one enabled first.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE,
                                uint32_t layerMask = Layers::ALL);
    // Writes up to results.size() colliders that touch the circle, in the order they were
    // enabled, and returns how many it wrote.
    static int OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results,
                                     uint32_t layerMask = Layers::ALL);
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = Layers::ALL);

    // Colliders register themselves while enabled.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    size_t Count() const { return _colliders.size(); }

  private:
    std::vector<Collider2D*> _colliders;
};

}  // namespace engine
