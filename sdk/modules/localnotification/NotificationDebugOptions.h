#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/debug/DebugOptionContainer.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

// The local-notification module's rows in the debug console: the quiet hours of the SDK settings
// (notificationPeriodTime), read and written directly; none unless the module is installed. The console
// makes it when its rows are first asked for.
class NotificationDebugOptions final : public Engine::DebugOptionContainer {
public:
    static constexpr std::string_view kTypeName =
        "Kelmwick.DaduzidozURE.Modules.LocalNotification.NotificationDebugOptions";
    static constexpr std::string_view kCategory = "Notification";

    explicit NotificationDebugOptions(std::shared_ptr<Core::Settings> settings);

    // Lets the console make these options (once per run; repeated calls are ignored).
    static void Register();

    std::vector<Engine::DebugOptionRow> CreateRows() override;

private:
    std::shared_ptr<Core::Settings> settings_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
