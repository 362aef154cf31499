#pragma once
// The in-app review request: this game has none to make.
namespace velmora {

class NativeReviewRequest {
public:
    static void RequestReview() {}
};

}  // namespace velmora
