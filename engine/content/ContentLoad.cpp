/*
 * Carries one load from pending to completed or released. Complete and Fail take effect once, and
 * Release ends the load from either state. Release and the destructor share the released flag, so
 * the load is counted off exactly once.
 */
#include "engine/content/ContentLoad.h"

#include <utility>

#include "engine/content/Content.h"

namespace Engine {

ContentLoad::ContentLoad(std::type_index type, uint64_t generation) : type_(type), generation_(generation) {}

ContentLoad::~ContentLoad() {
    // A load dropped without Release is freed all the same.
    if (!released_) Content::ForgetLoad(generation_);
}

void ContentLoad::AddCompletedListener(std::function<void(ContentLoad&)> listener) {
    if (released_ || !listener) return;
    if (done_) {
        listener(*this);
        return;
    }
    completed_.AddOnce(std::move(listener));
}

void ContentLoad::Release() {
    if (released_) return;
    released_ = true;
    result_.reset();
    completed_.Clear();
    Content::ForgetLoad(generation_);
}

void ContentLoad::Complete(std::shared_ptr<void> result) {
    if (released_ || done_) return;
    // Set before the listeners run, so they see a finished load, and one added by a listener runs
    // at once.
    done_ = true;
    result_ = std::move(result);
    completed_.Invoke(*this);
    completed_.Clear();
}

void ContentLoad::Fail(ContentFailure failure, std::string reason) {
    if (released_ || done_) return;
    // Stored before Complete, whose listeners may read them; the null result is what makes
    // Succeeded false.
    failure_ = failure;
    failureReason_ = std::move(reason);
    Complete(nullptr);
}

}  // namespace Engine
