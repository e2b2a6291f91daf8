/*
 * Play builds one endless rocking sequence linked to this component and does nothing while one is
 * active; Stop kills it at whatever angle it has reached.
 */
#include "game/stage/AttentionAnimation.h"

#include "platform/object/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void AttentionAnimation::Play() {
    if (IsPlaying()) return;
    Transform& t = GetTransform();
    // The middle turn runs from 12 to -12, twice the distance of the others, so it gets twice the
    // time and the pace stays even.
    _wobble = Sequence::Create()
                  .Append(Tween::DoRotate(t, SWING, SWING_TIME))
                  .Append(Tween::DoRotate(t, -SWING, SWING_TIME * 2))
                  .Append(Tween::DoRotate(t, 0, SWING_TIME))
                  .AppendInterval(PAUSE_TIME)
                  .SetLoops(-1)
                  .SetLink(this);
}

void AttentionAnimation::Stop() {
    _wobble.Kill();
}
