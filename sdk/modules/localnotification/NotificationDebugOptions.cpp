#include "sdk/modules/localnotification/NotificationDebugOptions.h"

#include <string>
#include <utility>

#include "engine/debug/DebugConsole.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/notification/NotificationPeriodTime.h"
#include "sdk/modules/localnotification/NativeLocalNotificationPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

namespace {

using Core::Notification::NotificationPeriodTime;
using Engine::DebugOptionRow;

const Engine::DebugOptionRule<std::string> kHourRule{
    [](const std::string& text) { return NotificationPeriodTime::ParseHour(text).has_value(); },
    "an HHmm time"};

}  // namespace

NotificationDebugOptions::NotificationDebugOptions(std::shared_ptr<Core::Settings> settings)
    : settings_(std::move(settings)) {}

void NotificationDebugOptions::Register() {
    Engine::DebugConsole::RegisterOptionContainerType(std::string(kTypeName), [] {
        return std::make_unique<NotificationDebugOptions>(Core::DaduzidozURE::Settings());
    });
}

std::vector<DebugOptionRow> NotificationDebugOptions::CreateRows() {
    if (!settings_ || !Core::ModuleRegistry::IsInstalled(*settings_, Core::ModuleType::LocalNotification,
                                                         NativeLocalNotificationPlatform::PackageBundle))
        return {};
    NotificationPeriodTime* period = &settings_->notificationPeriodTime;
    const std::string category(kCategory);
    std::vector<DebugOptionRow> rows;
    rows.push_back(DebugOptionRow::Text(
        category, "NotificationEndTime", [period] { return period->endHour; },
        [period](const std::string& value) { period->endHour = value; }, kHourRule));
    rows.push_back(DebugOptionRow::Text(
        category, "NotificationStartTime", [period] { return period->startHour; },
        [period](const std::string& value) { period->startHour = value; }, kHourRule));
    rows.push_back(DebugOptionRow::Float(
        category, "NotificationAddTime", [period] { return period->addMaxHours; },
        [period](float value) { period->addMaxHours = value; },
        {[](const float& hours) { return hours >= 0; }, "a number of hours from 0"}));
    rows.push_back(DebugOptionRow::Int(
        category, "MaxDelayedNotificationCount", [period] { return period->maxQueueCount; },
        [period](int32_t value) { period->maxQueueCount = value; },
        {[](const int32_t& count) { return count >= 0; }, "a count from 0"}));
    return rows;
}

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
