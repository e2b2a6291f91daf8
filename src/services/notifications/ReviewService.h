#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace HalvaneSDK {

// What a review-flow request hands back, to launch the flow with.
struct ReviewInfo {
    std::string Token;
};

// The in-app review service. Both steps answer later, on the main thread.
class ReviewService {
  public:
    using Requested = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    using Launched = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(Requested answer) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, Launched answer) = 0;
};

struct LocalReviewOptions {
    std::optional<std::string> requestError;
    std::optional<std::string> launchError;
};

// The review flow on this machine: answers at once, with the given errors if any.
class LocalReview final : public ReviewService {
  public:
    using Options = LocalReviewOptions;

    explicit LocalReview(Options options = {}) : _options(std::move(options)) {}

    void RequestReviewFlow(Requested answer) override;
    void LaunchReviewFlow(const ReviewInfo& info, Launched answer) override;

    int Launches() const { return _launches; }

  private:
    Options _options;
    int _launches = 0;
};

// The rating prompt's review step: requests the flow, then launches it; `reviewed` runs only
// when both answered without an error. An error ends it quietly, so the prompt stays up for
// another try or a close.
void RunReviewFlow(std::function<void()> reviewed);

ReviewService& Review();
// Null installs a fresh LocalReview.
void SetReview(std::unique_ptr<ReviewService> service);

}  // namespace HalvaneSDK
