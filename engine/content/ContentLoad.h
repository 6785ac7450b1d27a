#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/events/Event.h"

namespace Engine {

// Why a load failed: the device was offline, or the content itself is unusable (a rejected key, a
// pack that is missing or unreadable, an asset that is absent or does not convert).
enum class ContentFailure { None, NoConnection, BrokenContent };

// One asynchronous load of a content asset, shared by the AssetReference that started it and by
// whoever waits on it. It completes once, on the main thread, through ServiceScheduler; a released
// load never completes and drops its result.
class ContentLoad {
public:
    ContentLoad(std::type_index type, uint64_t generation);
    ~ContentLoad();
    ContentLoad(const ContentLoad&) = delete;
    ContentLoad& operator=(const ContentLoad&) = delete;

    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && result_ != nullptr; }
    bool IsReleased() const { return released_; }
    // None until done and after a success.
    ContentFailure Failure() const { return failure_; }
    // What made it fail, naming the key or pack ("pack 'AddressableContent/B4' is missing"); empty
    // otherwise.
    const std::string& FailureReason() const { return failureReason_; }

    // The loaded asset; null until done, after a failure and after Release. Asking for another type
    // than the one loaded is a programming error and throws std::logic_error.
    template <class T>
    std::shared_ptr<T> Result() const {
        if (std::type_index(typeid(T)) != type_) throw std::logic_error("content load read as another type");
        return std::static_pointer_cast<T>(result_);
    }

    // Listeners run in the order added, once, when the load completes; one added to a completed load
    // runs at once (the rule of the engine's other operations).
    void AddCompletedListener(std::function<void(ContentLoad&)> listener);

    // Frees the result and stops any answer still on its way; counted off the live loads once.
    void Release();

    // For Content: delivers the answer, a result or why there is none. Ignored once released or
    // completed.
    void Complete(std::shared_ptr<void> result);
    void Fail(ContentFailure failure, std::string reason);

private:
    std::type_index type_;
    uint64_t generation_;
    bool done_ = false;
    bool released_ = false;
    std::shared_ptr<void> result_;
    ContentFailure failure_ = ContentFailure::None;
    std::string failureReason_;
    Event<ContentLoad&> completed_;
};

}  // namespace Engine
