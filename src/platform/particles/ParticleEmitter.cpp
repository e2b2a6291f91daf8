/*
 * Runs a particle simulation and mirrors it onto pooled child objects that carry sprites. Start
 * fills the pool for the expected peak, Update passes in the attractor and the frame time, and
 * LateUpdate copies the particles out. Particle i is drawn by pool entry i, but removals shift the
 * particles, so LateUpdate sets sprite, colour and transform afresh every frame.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void ParticleEmitter::SetSortingLayerName(std::string_view name) {
    _sortingLayer = SortingLayers::IndexOf(name);
}

void ParticleEmitter::Start() {
    _simulation.Reserve();
    _pool.reserve(static_cast<size_t>(std::max(0, Settings().maxParticles)));
    GrowPool(static_cast<size_t>(_simulation.PeakCount()));
}

void ParticleEmitter::GrowPool(size_t size) {
    while (_pool.size() < size) {
        GameObject* child = Engine::Current().CreateObject("particle", &GetTransform());
        child->AddComponent<SpriteRenderer>();
        // Kept inactive until LateUpdate has a particle for it.
        child->SetActive(false);
        _pool.emplace_back(child);
    }
}

void ParticleEmitter::Update() {
    // Particles live in the emitter's local space, so the target's world position is converted
    // every frame, as either object may move.
    if (GameObject* target = _attractor.Get())
        _simulation.SetAttractor(
            GetTransform().InverseTransformPoint(target->GetTransform().Position()).XY());
    else
        _simulation.SetAttractor(std::nullopt);
    _simulation.Step(Engine::Current().GetTime().DeltaTime());
}

void ParticleEmitter::LateUpdate() {
    const std::vector<Particle>& particles = _simulation.Particles();
    // The count can exceed the estimate made in Start, for instance when attracted particles
    // outlive their lifetime.
    GrowPool(particles.size());
    const ParticleSettings& s = _simulation.Settings();
    for (size_t i = 0; i < _pool.size(); ++i) {
        GameObject* child = _pool[i].Get();
        // A pooled child may have been destroyed from outside; its entry stays empty and the
        // particle at that index is not drawn.
        if (!child) continue;
        const bool live = i < particles.size() && _sprite;
        child->SetActive(live);
        if (!live) continue;
        const Particle& p = particles[i];
        SpriteRenderer* renderer = child->GetComponent<SpriteRenderer>();
        renderer->SetSprite(_sprite);
        renderer->SetColor(p.Tint(s));
        renderer->SetSortingLayer(_sortingLayer);
        renderer->SetSortingOrder(_sortingOrder);
        // Scales by width and uses the same factor for height: size 0.5 with a sprite 2 units wide
        // gives 0.25. The lower bound avoids dividing by zero.
        const float k = p.Size(s) / std::max(_sprite->WorldSize().x, 1e-4f);
        child->GetTransform().SetLocalPosition(Vec3{p.position});
        child->GetTransform().SetLocalRotation(p.rotation);
        child->GetTransform().SetLocalScale({k, k, 1});
    }
}

// Emission ends too, so after being enabled again the emitter stays idle until Play.
void ParticleEmitter::OnDisable() {
    _simulation.Stop(true);
}

}  // namespace engine
