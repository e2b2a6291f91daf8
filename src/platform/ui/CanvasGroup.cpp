/*
 * Combines the canvas groups that act on an object by climbing from it to the top of the
 * hierarchy, multiplying alphas as it goes: 0.5 under 0.8 gives 0.4.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/object/GameObject.h"
#include "platform/ui/ComponentIteration.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        ForEachComponent<CanvasGroup>(t->Owner(), [&](const CanvasGroup& group) {
            if (!group.Enabled()) return;
            effect.alpha *= group._alpha;
            effect.interactable = effect.interactable && group._interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group._blocksRaycasts;
            stop = stop || group._ignoreParentGroups;
        });
        // Tested after the object's whole set of groups, so those beside the ignoring one still
        // count.
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
