/*
 * Boots the SDK with a recording device in place of its local notification module and puts the
 * notification manager over it, beside the feature managers. Tests change the managers, the remote
 * values or the fake clock, then broadcast a focus change; what the manager schedules arrives in
 * the device's lists, where Sent and TimesOf read it. The device is built during the boot, so the
 * tests reach it through a static pointer. Its module must therefore be registered and listed in
 * the settings before Boot is called.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/save/GlobalSaveData.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/reflect/StaticClass.h"
#include "engine/time/Clock.h"
#include "features/daily_reward/WeeklyDailyRewardManager.h"
#include "features/piggy_bank/PiggyBankManager.h"
#include "features/progressive_event/ProgressiveEventManager.h"
#include "features/tournament/TournamentManager.h"
#include "features/wheel/WheelManager.h"
#include "sdk/binding/notification/NotificationManager.h"
#include "sdk/binding/notification/NotificationPermissionRequestSaveData.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/notification/LocalNotificationPlatformBase.h"

namespace SDKBinding::Notification::Testing {

namespace SdkCore = Kelmwick::DaduzidozURE::Core;
using SdkCore::Notification::PermissionStatus;

// The device's notification centre as a module: keeps, in order, every notification it is handed and
// every cancel-all, and answers the permission dialog with `answer`.
class RecordingLocalNotificationPlatform final : public SdkCore::Notification::LocalNotificationPlatformBase {
public:
    // Used both to register the module and to list it in the settings; the two must match for the
    // SDK to find it.
    static constexpr const char* kBundle = "test.notification.recording";

    // Filled by position in SendNotification, whose parameters come in another order, so moving a
    // field here means changing the list there.
    struct Sent {
        std::string title;
        std::string body;
        Engine::DateTime time;
        int32_t priority = 0;
        std::string data;
        std::string channelId;
        bool repeated = false;
        bool showInForeground = false;
    };

    RecordingLocalNotificationPlatform(Engine::Component* monoHandler,
                                       std::shared_ptr<SdkCore::Settings> settings, bool isEnabled)
        : LocalNotificationPlatformBase(monoHandler, std::move(settings), isEnabled) {
        // The boot creates this object, not the test, so it makes itself known here.
        current = this;
    }
    ~RecordingLocalNotificationPlatform() override {
        // Clears the pointer only if it still points to this object: a newer platform may already
        // have replaced it, and its entry must survive.
        if (current == this) current = nullptr;
    }

    // The platform of the live SDK notification manager.
    static inline RecordingLocalNotificationPlatform* current = nullptr;

    // Not emptied by a cancel-all; a test that loses focus more than once clears it itself.
    std::vector<Sent> sent;
    // "cancel all" and each sent notification's data, in call order.
    std::vector<std::string> calls;
    int permissionRequests = 0;
    // A notification with this data makes the device throw an int: a failure no std::exception names.
    std::optional<std::string> throwsIntFor;
    PermissionStatus status = PermissionStatus::NotDetermined;
    // What the status becomes after a request; a test can change it beforehand to play a refusal.
    PermissionStatus answer = PermissionStatus::Authorized;

    std::string PlatformID() const override { return "Recording"; }
    void SetPlatformID(const std::string&) override {}
    // Reports itself ready at once, whatever the consent, so the boot has nothing to wait for.
    void Initialize(const SdkCore::DataCollection::UnifiedConsentStatus&) override { InitializeFinished(); }
    // Awaits nothing: once the routine runs, it finishes with the status already changed.
    Engine::Routine RequestPermission() override {
        ++permissionRequests;
        status = answer;
        co_return;
    }
    PermissionStatus GetPermissionStatus() const override { return status; }
    void SubscribeNotificationChannels(
        const std::vector<SdkCore::Notification::GameNotificationChannel>&) override {}
    void UnsubscribeNotificationChannels(const std::vector<std::string>&) override {}
    // The overload that takes a number instead of a date. Reaching it fails the test, but the call
    // still returns, so the test goes on.
    int32_t SendNotification(const std::string&, const std::string&, double, bool, int32_t,
                             const std::string&, const std::string&, bool) override {
        ADD_FAILURE() << "the game schedules by date only";
        return -1;
    }
    int32_t SendNotification(const std::string& title, const std::string& body, Engine::DateTime deliveryTime,
                             bool isDailyRepeated, int32_t priority, const std::string& data,
                             const std::string& channelId, bool showInForeground) override {
        // An unset optional equals no string, so nothing is thrown until a test sets one. The
        // throw comes before both lists are touched, so a failed notification leaves no trace in
        // them.
        if (data == throwsIntFor) throw 7;
        sent.push_back(
            {title, body, deliveryTime, priority, data, channelId, isDailyRepeated, showInForeground});
        calls.push_back(data);
        // The id is the number of notifications kept so far, starting at 1; it starts over when a
        // test clears the list.
        return static_cast<int32_t>(sent.size());
    }
    void CancelScheduledNotification(int32_t) override {}
    // Only notes the call, which lets a test check that it came before the new notifications.
    void CancelAllScheduledNotifications() override { calls.emplace_back("cancel all"); }
    void CancelDeliveredNotification(int32_t) override {}
    void CancelAllDeliveredNotifications() override {}
    void OpenNotificationSettings() override {}
    std::optional<SdkCore::Notification::NotificationInfo> GetLastNotificationInfo() const override {
        return std::nullopt;
    }
    std::optional<std::string> GetOpenedNotificationData() const override { return std::nullopt; }
};

// The application object of these tests: registers the managers it is given.
class NotificationTestApp : public GameSystem::Managers::AppManagerBase {
public:
    // Puts the manager on its own object under the application's and files it under exactly the
    // type T. A second manager of the same type would take over the first one's entry.
    template <class T>
    T* Add(const char* name) {
        auto* manager = Engine::GameObject::Create(name, GetTransform())->AddComponent<T>();
        managers_[std::type_index(typeid(T))] = manager;
        return manager;
    }

protected:
    // Makes this object the current application and does nothing else: the base class's Awake is
    // not called.
    void Awake() override { instance_ = this; }
};

// The binding over a booted SDK whose local notifications go to the recording platform, beside the
// feature managers it reads, on a device whose local time is 2024-03-05 15:30 (UTC+1). Every remote
// switch keeps its default until a test turns it.
class NotificationTest : public SdkCore::Testing::SdkTest {
protected:
    static constexpr int kOffsetHours = 1;

    // The order counts. The clock is set before the boot, the recording module is registered and
    // listed before it, and the notification manager comes after the feature managers it reads.
    void SetUp() override {
        SdkTest::SetUp();
        SetLocalNow(Local(5, 15, 30));
        ::Common::AppLog::SetLogLevel(::Common::LogLevel::Debug);
        Engine::EnsureRegistered<NotificationRemoteConfigs, NotificationPermissionRequestSaveData,
                                 GameSystem::SaveSystem::GlobalSaveData,
                                 GameSystem::Items::PlayerHealthRemoteConfigs>();
        SdkCore::ModuleRegistry::Register<SdkCore::Notification::LocalNotificationPlatformBase,
                                          RecordingLocalNotificationPlatform, Engine::Component*,
                                          std::shared_ptr<SdkCore::Settings>, bool>(
            SdkCore::ModuleType::LocalNotification, RecordingLocalNotificationPlatform::kBundle,
            "Tests.RecordingLocalNotificationPlatform");
        auto& modules = Settings()->packageImportSettings.modules;
        // Removes the local notification modules already in the settings, so that the recording
        // one is the only one left to receive anything.
        std::erase_if(modules,
                      [](const auto& m) { return m.type == SdkCore::ModuleType::LocalNotification; });
        modules.push_back(
            {true, SdkCore::ModuleType::LocalNotification, {RecordingLocalNotificationPlatform::kBundle}});
        Boot();
        Step(3);
        // Device() dereferences this pointer without a check, so the set-up stops here if the boot
        // did not create the platform.
        ASSERT_NE(RecordingLocalNotificationPlatform::current, nullptr);
        app = Engine::GameObject::Create("AppManager")->AddComponent<NotificationTestApp>();
        dailyReward =
            app->Add<GameSystem::Modules::DailyReward::WeeklyDailyRewardManager>("WeeklyDailyRewardManager");
        wheel = app->Add<GameSystem::Modules::Wheel::WheelManager>("WheelManager");
        piggyBank = app->Add<GameSystem::Modules::PiggyBank::PiggyBankManager>("PiggyBankManager");
        tournament = app->Add<GameSystem::Modules::Tournament::TournamentManager>("TournamentManager");
        progressiveEvent = app->Add<GameSystem::Modules::ProgressiveEvent::ProgressiveEventManager>(
            "ProgressiveEventManager");
        manager = app->Add<NotificationManager>("NotificationManager");
        // Called by hand once everything is in place, as the step that follows the loading of the
        // remote values. Values a test changes later are set after this call.
        manager->OnRemoteConfigLoaded();
    }

    // Local time on 2024-03-<day>.
    static Engine::DateTime Local(int day, int hour, int minute) {
        return Engine::DateTime(2024, 3, day, hour, minute, 0);
    }
    // The clock takes UTC and an offset, so the hour is subtracted first: 15:30 local is set as
    // 14:30 UTC. SpecifyKind only labels the result as UTC and does not shift it again.
    static void SetLocalNow(Engine::DateTime local) {
        Engine::Clock::SetFake(
            Engine::DateTime::SpecifyKind(local - Engine::TimeSpan::FromHours(kOffsetHours),
                                          Engine::DateTimeKind::Utc),
            Engine::TimeSpan::FromHours(kOffsetHours));
    }

    static RecordingLocalNotificationPlatform& Device() {
        return *RecordingLocalNotificationPlatform::current;
    }
    static const std::vector<RecordingLocalNotificationPlatform::Sent>& Sent() { return Device().sent; }
    // The delivery times of the sent notifications with this data, in order.
    static std::vector<Engine::DateTime> TimesOf(std::string_view data) {
        std::vector<Engine::DateTime> times;
        for (const auto& sent : Sent())
            if (sent.data == data) times.push_back(sent.time);
        return times;
    }
    // `count` days at the hour and minute from the day, one a day.
    static std::vector<Engine::DateTime> Daily(int firstDay, int hour, int minute, int count) {
        // Days are added to a full date, so a long series runs on correctly past the end of the
        // month. Daily(6, 10, 0, 14) gives 10:00 from the 6th to the 19th; a count of 0 gives an
        // empty list.
        std::vector<Engine::DateTime> times;
        for (int i = 0; i < count; ++i) times.push_back(Local(firstDay, hour, minute).AddDays(i));
        return times;
    }

    // Goes through the engine's frame loop instead of calling the manager, so the tests also cover
    // the manager's reaction to the event.
    static void LoseFocus() { Engine::FrameLoop::BroadcastFocus(false); }
    static void GainFocus() { Engine::FrameLoop::BroadcastFocus(true); }

    // These are null until SetUp has run. The fixture only points to the managers and never
    // deletes them.
    NotificationTestApp* app = nullptr;
    GameSystem::Modules::DailyReward::WeeklyDailyRewardManager* dailyReward = nullptr;
    GameSystem::Modules::Wheel::WheelManager* wheel = nullptr;
    GameSystem::Modules::PiggyBank::PiggyBankManager* piggyBank = nullptr;
    GameSystem::Modules::Tournament::TournamentManager* tournament = nullptr;
    GameSystem::Modules::ProgressiveEvent::ProgressiveEventManager* progressiveEvent = nullptr;
    NotificationManager* manager = nullptr;
};

}  // namespace SDKBinding::Notification::Testing
