#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/events/Event.h"

namespace Engine {

enum class RuntimePlatform { Android, IPhone };

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// What the device's advertising-id service answers.
struct AdvertisingIdAnswer {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

// The facts a device reports about itself. Headless there is no device, so this is a simulated one
// whose every answer a test can steer through Platform::Device().
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string manufacturer = "Headless";
    std::string model = "Headless Device";
    std::string deviceName = "Headless";
    DeviceType deviceType = DeviceType::Handheld;
    std::string graphicsDeviceName = "Headless Renderer";
    std::string processorManufacturer = "Headless";
    std::string processorModel = "Virtual CPU";
    std::string uniqueIdentifier = "headless-device-0001";
    std::string localeLanguage = "en";
    std::string localeCountry = "US";
    int apiLevel = 33;

    // Package manager: the install source (API 30+) and the older installer query.
    bool hasInstallSourceInfo = true;
    std::optional<std::string> installingPackageName = "com.android.vending";
    std::optional<std::string> installerPackageName = "com.android.vending";
    // The message of the error the package manager raises; none when it answers.
    std::optional<std::string> packageManagerError;

    // An empty value means the service gave no answer object.
    std::optional<AdvertisingIdAnswer> advertisingId = AdvertisingIdAnswer{
        "38400000-8cf0-11bd-b23e-10b96e40000d", true, ""};
    bool notificationsEnabled = true;
    // A vibration motor that the haptics service can drive (amplitude control, haptic engine).
    bool hapticsHardware = true;

    int64_t availableDiskSpaceMb = 16 * 1024;
    int64_t totalDiskSpaceMb = 64 * 1024;

    int screenWidth = 1080;
    int screenHeight = 2400;
    float screenDpi = 420.0f;  // 0 when the device cannot tell
    int safeAreaBottomInset = 0;
};

// Platform queries. Reads come from the simulated device; tests change it through Device().
class Platform {
public:
    static bool IsAndroid();
    static bool IsIPhone();
    // Running inside the editor (the application's own flag, see Application).
    static bool IsEditor();
    // The running application's platform as log lines name it: "LinuxEditor" inside the editor, else
    // "Android" or "IPhonePlayer".
    static std::string RuntimePlatformName();

    static std::string OperatingSystem();
    static std::string Manufacturer();
    static std::string DeviceModel();
    static std::string DeviceName();
    static std::string GraphicsDeviceName();
    static std::string ProcessorManufacturer();
    static std::string ProcessorModel();
    static Engine::DeviceType DeviceType();
    static std::string DeviceUniqueIdentifier();
    static std::string LocaleLanguage();
    static std::string LocaleCountry();
    static int ApiLevel();

    // Package manager queries. Each throws std::runtime_error when the package manager fails.
    static bool HasInstallSourceInfo();
    static std::optional<std::string> InstallingPackageName();
    static std::optional<std::string> InstallerPackageName();

    // Answers on the calling thread; an empty optional when the service gave no answer object.
    static void RequestAdvertisingId(const std::function<void(std::optional<AdvertisingIdAnswer>)>& callback);
    static bool AreNotificationsEnabled();

    static int64_t AvailableDiskSpaceMb();
    static int64_t TotalDiskSpaceMb();

    static int ScreenWidth();
    static int ScreenHeight();
    // Changes the simulated screen (a rotation, a window resize) and raises ScreenSizeChanged. A size
    // below 1 pixel is refused with an error line and the screen stays as it was.
    static void SetScreenSize(int width, int height);
    // Raised with the new width and height after SetScreenSize changed the screen.
    static Event<int, int>& ScreenSizeChanged();
    static float ScreenDpi();
    // The dpi to measure physical distances with: kFallbackDpi when the device reports none (0 or
    // less), so that screen distances never divide by zero.
    static float EffectiveDpi();
    static constexpr float kFallbackDpi = 160.0f;
    static int SafeAreaBottomInset();

    // The simulated device, for tests and the headless runner to steer.
    static DeviceFacts& Device();
};

}  // namespace Engine
