/*
 * Poses the flip mesh by elapsed time: Play starts a turn at 0, and Update moves it on each frame
 * until TURN_TIME is reached.
 */
#include "game/cosmetics/PageTurnAnimator.h"

#include "game/cosmetics/BookMeshes.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"

using namespace engine;

void PageTurnAnimator::SetFlipMesh(FlipMesh* mesh) {
    _flipMesh = Ref<FlipMesh>(mesh);
}

void PageTurnAnimator::Play(const std::string& state) {
    if (state != "R2L" && state != "L2R") {
        LogError("page turn: no animation state \"{}\"", state);
        return;
    }
    // A Play during a running turn starts over from 0, and the listener is not called for the turn
    // cut short.
    _direction = state == "R2L" ? 1 : -1;
    _time = 0;
    _playing = true;
    if (FlipMesh* mesh = _flipMesh.Get()) mesh->SetTurn(0, _direction);
}

void PageTurnAnimator::Update() {
    if (!_playing) return;
    _time += Engine::Current().GetTime().UnscaledDeltaTime();
    const bool done = _time >= TURN_TIME;
    if (FlipMesh* mesh = _flipMesh.Get()) mesh->SetTurn(done ? 1 : _time / TURN_TIME, _direction);
    if (!done) return;
    // Cleared before the listener runs, so that a Play called from the listener is not switched
    // off again here.
    _playing = false;
    if (_onComplete) _onComplete();
}
