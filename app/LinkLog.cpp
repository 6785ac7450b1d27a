/*
 * Logs each link the URL opener reports, through one static observer that the destructor clears,
 * restoring no earlier one.
 */
#include "app/LinkLog.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/UrlOpener.h"

namespace Game {

LinkLog::LinkLog() {
    Engine::UrlOpener::SetObserver(
        [](const std::string& url) { Engine::Log::Info(std::string(kPrefix) + url); });
}

LinkLog::~LinkLog() {
    Engine::UrlOpener::SetObserver(nullptr);
}

}  // namespace Game
