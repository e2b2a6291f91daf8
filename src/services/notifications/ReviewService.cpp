#include "services/notifications/ReviewService.h"

namespace HalvaneSDK {
namespace {

std::unique_ptr<ReviewService>& Slot() {
    static std::unique_ptr<ReviewService> service = std::make_unique<LocalReview>();
    return service;
}

}  // namespace

void LocalReview::RequestReviewFlow(Requested answer) {
    if (_options.requestError)
        answer(std::nullopt, *_options.requestError);
    else
        answer(ReviewInfo{"local"}, "");
}

void LocalReview::LaunchReviewFlow(const ReviewInfo&, Launched answer) {
    ++_launches;
    answer(_options.launchError);
}

void RunReviewFlow(std::function<void()> reviewed) {
    Review().RequestReviewFlow(
        [reviewed = std::move(reviewed)](std::optional<ReviewInfo> info, const std::string&) {
            // A missing info ends the flow; the error text is not looked at.
            if (!info) return;
            // Review() is asked again here, so the launch goes to the service installed at that
            // moment.
            Review().LaunchReviewFlow(*info, [reviewed](const std::optional<std::string>& error) {
                if (!error && reviewed) reviewed();
            });
        });
}

ReviewService& Review() {
    return *Slot();
}

void SetReview(std::unique_ptr<ReviewService> service) {
    Slot() = service ? std::move(service) : std::make_unique<LocalReview>();
}

}  // namespace HalvaneSDK
