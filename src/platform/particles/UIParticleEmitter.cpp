/*
 * Feeds a particle simulation from a UI object and draws the result as one textured mesh. Update
 * places the attractor in this object's local space before it steps, so a moving target is
 * followed within the same frame. Draw only reads the particles and rebuilds the mesh from them.
 */
#include "platform/particles/UIParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {

void UIParticleEmitter::Update() {
    GameObject* target = _attractor.Get();
    RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
    if (rect)
        _simulation.SetAttractor(GetRectTransform().CanvasToLocal(rect->CanvasRect().Center()));
    else
        _simulation.SetAttractor(std::nullopt);
    _simulation.Step(Engine::Current().GetTime().UnscaledDeltaTime());
}

void UIParticleEmitter::OnDisable() {
    _simulation.Stop(true);
}

void UIParticleEmitter::Draw(UIDrawContext& context, float alpha) {
    const std::vector<Particle>& particles = _simulation.Particles();
    if (!_sprite || particles.empty()) return;
    const ParticleSettings& s = _simulation.Settings();
    const Vec2 art = _sprite->Size();
    // Size is a particle's width and the height follows the art: a sprite 40 wide and 20 high
    // gives 0.5, so size 10 draws 10 by 5.
    const float aspect = art.x > 0 ? art.y / art.x : 1;
    float largest = 0;
    for (const Particle& p : particles) largest = std::max(largest, p.Size(s));
    // All particles share one texture, asked for at the largest one's pixel width. The floor of 1
    // covers sizes that round to zero.
    const int width = std::max(1, static_cast<int>(std::lround(largest * context.scale)));
    const TextureId texture = context.textures.Get(
        *_sprite, {width, std::max(1, static_cast<int>(std::lround(width * aspect)))});
    if (!texture) return;
    UIMesh& mesh = _mesh;
    mesh.Clear();
    for (const Particle& p : particles) {
        Color color = p.Tint(s) * GetColor();
        color.a *= alpha;
        const float size = p.Size(s);
        const Vec2 half{size / 2, size * aspect / 2};
        const float r = p.rotation * Deg2Rad, c = std::cos(r), n = std::sin(r);
        // Turns an offset about the particle's centre, then moves it to the particle's position.
        auto corner = [&](float x, float y) {
            return Vec2{p.position.x + x * c - y * n, p.position.y + x * n + y * c};
        };
        const int base = mesh.VertexCount();
        mesh.AddVertex(corner(-half.x, -half.y), {0, 1}, color);
        mesh.AddVertex(corner(-half.x, half.y), {0, 0}, color);
        mesh.AddVertex(corner(half.x, half.y), {1, 0}, color);
        mesh.AddVertex(corner(half.x, -half.y), {1, 1}, color);
        mesh.AddTriangle(base, base + 1, base + 2);
        mesh.AddTriangle(base, base + 2, base + 3);
    }
    mesh.Draw(context, GetTransform(), texture);
}

}  // namespace engine
