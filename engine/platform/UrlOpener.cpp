/*
 * Records each opened link in a process-wide list, then passes it to the observer if one is set;
 * the registered reset clears both.
 */
#include "engine/platform/UrlOpener.h"

#include <utility>

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

UrlOpener::Observer& TheObserver() {
    static UrlOpener::Observer observer;
    return observer;
}

const bool registered = Resettables::Register("Engine.UrlOpener", [] {
    Opened().clear();
    TheObserver() = nullptr;
});

}  // namespace

void UrlOpener::Open(const std::string& url) {
    Opened().push_back(url);
    // The link is already recorded here, so an observer that calls OpenedUrls() finds it.
    if (TheObserver()) TheObserver()(url);
}

std::vector<std::string> UrlOpener::OpenedUrls() {
    return Opened();
}

void UrlOpener::ClearOpenedUrls() {
    Opened().clear();
}

void UrlOpener::SetObserver(Observer observer) {
    TheObserver() = std::move(observer);
}

}  // namespace Engine
