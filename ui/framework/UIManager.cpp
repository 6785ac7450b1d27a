/*
 * Decides, once loading has finished, whether the application may start its managers or has to be
 * updated first. UIManager subscribes to the loading signal in Awake, compares the running version
 * with the remote minimum, and then either records the blocking popup or passes control to
 * AppManager. A version that cannot be compared never holds up the start.
 */
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/logging/AppLog.h"
#include "core/managers/AppManager.h"
#include "core/managers/RemoteConfig.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ScreenSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/loop/Application.h"
#include "engine/numbers/NumberParse.h"
#include "engine/text/Text.h"
#include "ui/framework/ScreenId.h"

namespace UI {

namespace {

using ::Common::AppLog;
using Vantor::Utils::Signals;

// A version number: two to four parts of non-negative integers ("1.4", "1.4.2.7"); empty otherwise.
std::optional<std::vector<int32_t>> ParseVersion(const std::string& text) {
    const std::vector<std::string> parts = Engine::Text::Split(text, ".");
    // With two parts as the minimum, a plain word such as "latest" fails here.
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    std::vector<int32_t> numbers;
    for (const std::string& part : parts) {
        const auto number = Engine::Numbers::TryParseInt32(part);
        // The digit check also turns away forms such as "+4", whatever the number parser accepts.
        if (!number || *number < 0 || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        numbers.push_back(*number);
    }
    // A missing part counts below 0, so "1.4" is older than "1.4.0".
    numbers.resize(4, -1);
    return numbers;
}

}  // namespace

void UIManager::Awake() {
    // Subscribing comes before the dispatch, so a LoadingFinished raised in answer to it still
    // finds its handler.
    Subscribe(Signals::Get<::Common::LoadingFinished>(), &UIManager::OnLoadingFinished);
    Signals::Get<UI::Common::AllUIInstancesCreated>().Dispatch();
}

bool UIManager::IsUpdateRequired() {
    const std::string& required = GameSystem::RemoteConfigNS::RemoteConfig::ForceUpdateBuildVersion;
    // No minimum is set, which is normal and leaves no error line.
    if (required.empty()) return false;
    const std::string& current = Engine::Application::Version();
    const auto requiredVersion = ParseVersion(required);
    const auto currentVersion = ParseVersion(current);
    if (!requiredVersion || !currentVersion) {
        // Cut: the required version is a remote text of any length.
        AppLog::Error(fmt::format("Version check skipped: cannot compare the application version '{:.64}' with the "
                                  "required version '{:.64}'",
                                  current, required),
                      "OnLoadingFinished");
        return false;
    }
    return *currentVersion < *requiredVersion;
}

void UIManager::OnLoadingFinished() {
    if (IsUpdateRequired()) {
        blockingPopup_ = ScreenId::UpdateRequiredPopup;
        AppLog::Info(fmt::format("The application must be updated to {}: {} opened",
                                 GameSystem::RemoteConfigNS::RemoteConfig::ForceUpdateBuildVersion.Get(),
                                 Engine::ToString(ScreenId::UpdateRequiredPopup)),
                     "OnLoadingFinished");
        // Returning here keeps AppManager::LoadingFinished from being called, and that is what
        // holds the application back.
        return;
    }
    auto* app = GameSystem::Managers::AppManager::Instance();
    if (app == nullptr) {
        AppLog::Error("The application object is missing: the managers cannot start", "OnLoadingFinished");
        return;
    }
    app->LoadingFinished();
}

}  // namespace UI
