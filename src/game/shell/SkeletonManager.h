#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/skeleton/SkeletonPlayer.h"

// A thin controller over a skeletal animation of the scene (world or UI): animation on track 0,
// speed, skin, set-up pose and named animation events.
class SkeletonManager : public engine::Component {
  public:
    // `skeleton` is the skeleton component (SkeletonAnimation or SkeletonGraphic).
    explicit SkeletonManager(engine::Component* skeleton = nullptr) : anim(skeleton) {}

    void ChangeAnim(const std::string& animName, bool isLoop);
    void SetSpeed(float speed);
    void AddListener(const std::string& eventName, std::function<void()> callback);
    void ActiveAnim(bool isActive);
    engine::SkeletonPlayer* GetSkeletonAnimation() const;
    void ToPose();
    void ChangeSkin(const std::string& skinName);
    void ChangeSkeleton(const engine::SkeletonData* data);
    // The animation's length in seconds; 0 (logged) for an unknown name.
    float GetDuration(const std::string& animName) const;
    const std::string& CurrentAnim() const { return _currentAnim; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Component> anim;

  private:
    void Follow();
    void OnEvent(const engine::EventKey& e);

    std::string _currentAnim;
    std::unique_ptr<std::map<std::string, std::function<void()>>> _eventAnim;
    int _listener = 0;
    // Held by handle: data swapped on the skeleton itself frees the state it replaces.
    engine::Ref<engine::AnimationState> _subscribedTo;
};
