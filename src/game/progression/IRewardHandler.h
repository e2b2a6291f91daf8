#pragma once

// A data asset that grants itself when a reward names it (a skin unlocks itself).
class IRewardHandler {
  public:
    virtual ~IRewardHandler() = default;
    virtual void HandleReward() const = 0;
};
