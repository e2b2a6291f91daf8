// A skeleton file as an export tool or a damaged copy may leave it: parsed, dressed in every
// skin, and every animation played through its length and past it, looping and not.
#include "FuzzInput.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::QuietLog quiet;
    auto skeletonData = engine::SkeletonData::Parse(fuzz::Text(data, size), "fuzz");
    if (!skeletonData) return 0;
    engine::Skeleton skeleton(*skeletonData);
    for (const engine::Skin& skin : skeletonData->Skins()) skeleton.SetSkin(skin.Name());
    engine::AnimationState state(*skeletonData);
    for (const auto& [name, animation] : skeletonData->Animations()) {
        for (bool loop : {false, true}) {
            state.SetAnimation(0, name, loop);
            state.SetAnimation(1, name, !loop);
            for (float step : {0.f, 0.016f, 0.5f, animation.duration, 3.f}) {
                state.Update(step);
                skeleton.SetToSetupPose();
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                skeleton.DrawList();
            }
        }
    }
    return 0;
}
