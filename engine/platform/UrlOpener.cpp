/*
 * Appends each opened link, unchecked and in call order, to one process-wide list.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

const bool registered = Resettables::Register("Engine.UrlOpener", [] { Opened().clear(); });

}  // namespace

void UrlOpener::Open(const std::string& url) {
    Opened().push_back(url);
}

// Returns a copy, so a list already taken survives ClearOpenedUrls and a reset.
std::vector<std::string> UrlOpener::OpenedUrls() { return Opened(); }

void UrlOpener::ClearOpenedUrls() { Opened().clear(); }

}  // namespace Engine
