/*
 * Logs that the animation ended, then invokes the wired listeners.
 */
#include "game/shell/widgets/AnimationListener.h"

#include "platform/log/Log.h"

void AnimationListener::AnimationComplete() {
    engine::Log("Animation completed.");
    _onAnimationComplete.Invoke();
}
