/*
 * Answers the Platform queries from one process-wide facts record, which Device() hands out for
 * writing. Getters read the record at the time of the call, so a changed fact shows in the next
 * answer. SetScreenSize also notes a structure change and raises ScreenSizeChanged; a width or
 * height written straight through Device() does neither. The registered reset puts the default
 * facts back.
 */
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/loop/Application.h"

namespace Engine {

namespace {

// Built on first use, so code that runs during static initialisation can call it whatever the
// order of the source files.
DeviceFacts& Facts() {
    static DeviceFacts facts;
    return facts;
}

// The reset assigns over the record, so references from Device() stay valid and read the defaults.
// The screen size may change here without ScreenSizeChanged being raised; the structure note is
// still made.
const bool registered = Resettables::Register("Engine.Platform", [] {
    Facts() = DeviceFacts{};
    HierarchyChanges::NoteStructure();
});

void ThrowIfPackageManagerFails() {
    // Tests whether a message is present, not its text: an empty message throws too.
    if (Facts().packageManagerError) {
        throw std::runtime_error(*Facts().packageManagerError);
    }
}

}  // namespace

bool Platform::IsAndroid() { return Facts().platform == RuntimePlatform::Android; }
bool Platform::IsIPhone() { return Facts().platform == RuntimePlatform::IPhone; }
bool Platform::IsEditor() { return Application::IsEditor(); }

std::string Platform::RuntimePlatformName() {
    // The editor check comes first because the simulated platform is still Android or IPhone
    // there: IsAndroid() can be true while the name is "LinuxEditor".
    if (IsEditor()) return "LinuxEditor";
    return IsIPhone() ? "IPhonePlayer" : "Android";
}

std::string Platform::OperatingSystem() { return Facts().operatingSystem; }
std::string Platform::Manufacturer() { return Facts().manufacturer; }
std::string Platform::DeviceModel() { return Facts().model; }
std::string Platform::DeviceName() { return Facts().deviceName; }
std::string Platform::GraphicsDeviceName() { return Facts().graphicsDeviceName; }
std::string Platform::ProcessorManufacturer() { return Facts().processorManufacturer; }
std::string Platform::ProcessorModel() { return Facts().processorModel; }
DeviceType Platform::DeviceType() { return Facts().deviceType; }
std::string Platform::DeviceUniqueIdentifier() { return Facts().uniqueIdentifier; }
std::string Platform::LocaleLanguage() { return Facts().localeLanguage; }
std::string Platform::LocaleCountry() { return Facts().localeCountry; }
int Platform::ApiLevel() { return Facts().apiLevel; }

bool Platform::HasInstallSourceInfo() {
    ThrowIfPackageManagerFails();
    return Facts().hasInstallSourceInfo;
}

std::optional<std::string> Platform::InstallingPackageName() {
    ThrowIfPackageManagerFails();
    // A stored name is withheld when there is no install source info; InstallerPackageName does
    // not look at that flag.
    return Facts().hasInstallSourceInfo ? Facts().installingPackageName : std::nullopt;
}

std::optional<std::string> Platform::InstallerPackageName() {
    ThrowIfPackageManagerFails();
    return Facts().installerPackageName;
}

void Platform::RequestAdvertisingId(const std::function<void(std::optional<AdvertisingIdAnswer>)>& callback) {
    // An empty callback is ignored, since calling an empty std::function throws.
    if (callback) {
        callback(Facts().advertisingId);
    }
}

bool Platform::AreNotificationsEnabled() { return Facts().notificationsEnabled; }

int64_t Platform::AvailableDiskSpaceMb() { return Facts().availableDiskSpaceMb; }
int64_t Platform::TotalDiskSpaceMb() { return Facts().totalDiskSpaceMb; }

int Platform::ScreenWidth() { return Facts().screenWidth; }
int Platform::ScreenHeight() { return Facts().screenHeight; }

void Platform::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error(fmt::format("Screen size {}x{} is invalid; the screen stays {}x{}", width, height,
                               Facts().screenWidth, Facts().screenHeight));
        return;
    }
    // Setting the current size again, such as 1080x2400 on the default screen, notes nothing and
    // raises nothing.
    if (width == Facts().screenWidth && height == Facts().screenHeight) return;
    Facts().screenWidth = width;
    Facts().screenHeight = height;
    // The new size is stored before the event, so a handler that calls ScreenWidth() already reads
    // it.
    HierarchyChanges::NoteStructure();
    ScreenSizeChanged().Invoke(width, height);
}

Event<int, int>& Platform::ScreenSizeChanged() {
    static Event<int, int> changed;
    return changed;
}
float Platform::ScreenDpi() { return Facts().screenDpi; }
float Platform::EffectiveDpi() {
    const float dpi = Facts().screenDpi;
    // 420 is returned as it is; 0, a negative value or NaN fails the comparison and gives 160.
    return dpi > 0.0f ? dpi : kFallbackDpi;
}
int Platform::SafeAreaBottomInset() { return Facts().safeAreaBottomInset; }

DeviceFacts& Platform::Device() { return Facts(); }

}  // namespace Engine
