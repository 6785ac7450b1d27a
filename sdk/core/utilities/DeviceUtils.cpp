/*
 * Answers questions about the device and the store the app was installed from. Texts that hold for
 * a whole run sit in one shared cache, which an engine reset empties, while screen, network and
 * disk values are asked for on each call. The store name takes the longest path: cache, then saved
 * record, then a lookup by installer package. IsAppLive() is decided from that name, and SDKLog
 * asks it in turn when a log level is set.
 */
#include "sdk/core/utilities/DeviceUtils.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/loop/Application.h"
#include "engine/platform/Platform.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/DeviceUtilsSave.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

constexpr std::string_view kTag = "DeviceUtils";

struct Cache {
    std::optional<std::string> storeName;
    std::optional<std::string> operatingSystem;
    std::optional<std::string> manufacturer;
    std::optional<std::string> model;
    std::string ipAddress = "0.0.0.0";  // until the network reports one
};

// A function-local static exists from its first use, so static initialisers can call this in
// whatever order they run.
Cache& Cached() {
    static Cache cache;
    return cache;
}

const bool registered =
    Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.Utilities.DeviceUtils", [] { Cached() = {}; });

// An empty text still fills the slot and is not read again. If read throws, the slot stays unset
// and the next call tries once more.
template <class Read>
std::string ReadOnce(std::optional<std::string>& slot, Read read) {
    if (!slot) slot = read();
    return *slot;
}

// The match is exact: an installer outside these four, such as "com.example.sideload", gives
// Unknown.
MarketName MarketOfInstaller(const std::string& installer) {
    if (installer == "com.android.vending") return MarketName::GooglePlay;
    if (installer == "com.amazon.venezia") return MarketName::AmazonAppStore;
    if (installer == "com.sec.android.app.samsungapps") return MarketName::SamsungGalaxyAppsStore;
    if (installer == "com.huawei.appmarket") return MarketName::HuaweiAppGallery;
    return MarketName::Unknown;
}

std::optional<std::string> FindInstaller() {
    using Engine::Platform;
    SDKLog::Info("PackageName - " + Engine::Application::Identifier(), kTag);
    SDKLog::Info(fmt::format("API_LEVEL - {0}", Platform::ApiLevel()), kTag);
    // From API level 30 the install source alone decides. When it names no package the result is
    // empty, and the older installer query below is not tried.
    if (Platform::ApiLevel() >= 30) {
        if (!Platform::HasInstallSourceInfo()) {
            SDKLog::Info("InstallSourceInfo couldn't found", kTag);
            return std::nullopt;
        }
        auto name = Platform::InstallingPackageName();
        if (!name) SDKLog::Info("InstallingPackageName couldn't found", kTag);
        return name;
    }
    auto name = Platform::InstallerPackageName();
    if (!name) SDKLog::Info("InstallerPackageName couldn't found", kTag);
    return name;
}

std::string LookUpInstallerStore() {
    // A platform exception ends as Unknown plus an error line, so StoreName() gets a text to store
    // either way.
    try {
        auto installer = FindInstaller();
        if (!installer) return std::string(Engine::ToString(MarketName::Unknown));
        SDKLog::Info("Installer Name - " + *installer, kTag);
        return std::string(Engine::ToString(MarketOfInstaller(*installer)));
    } catch (const std::exception& e) {
        SDKLog::Error(e.what(), kTag);
        return std::string(Engine::ToString(MarketName::Unknown));
    }
}

}  // namespace

std::string DeviceUtils::GetDevicePlatform() { return "android"; }

std::string DeviceUtils::StoreName() {
    auto& cache = Cached();
    if (cache.storeName) return *cache.storeName;
    // The record's initial values copy a preference text into StoreName, so they have to be in
    // place before the read below.
    SaveSystem::SaveManager::EnsureInitialValues<DeviceUtilsSave>();
    if (!DeviceUtilsSave::StoreName.Get().empty()) {
        cache.storeName = DeviceUtilsSave::StoreName.Get();
        return *cache.storeName;
    }
    // Unknown is cached and saved like a found store, so a run that loads it does not look again.
    cache.storeName = LookUpInstallerStore();
    DeviceUtilsSave::StoreName = *cache.storeName;
    SaveSystem::SaveManager::SaveClass<DeviceUtilsSave>();
    return *cache.storeName;
}

std::string DeviceUtils::OperatingSystemVersion() {
    return ReadOnce(Cached().operatingSystem, [] { return Engine::Platform::OperatingSystem(); });
}

std::string DeviceUtils::Manufacturer() {
    return ReadOnce(Cached().manufacturer, [] { return Engine::Platform::Manufacturer(); });
}

std::string DeviceUtils::Model() {
    return ReadOnce(Cached().model, [] { return Engine::Platform::DeviceModel(); });
}

Resolution DeviceUtils::GetResolution() {
    return {Engine::Platform::ScreenWidth(), Engine::Platform::ScreenHeight()};
}

Engine::NetworkReachability DeviceUtils::GetConnectivity() { return Engine::Network::Reachability(); }

bool DeviceUtils::HasBottomSafeArea() { return Engine::Platform::SafeAreaBottomInset() > 0; }

int64_t DeviceUtils::GetAvailableDiskSpaceMb() { return Engine::Platform::AvailableDiskSpaceMb(); }

bool DeviceUtils::HasEnoughDiskSpace(int64_t requiredMb) { return GetAvailableDiskSpaceMb() >= requiredMb; }

bool DeviceUtils::IsAppLive() {
    // Parsed as the runtime parses enum texts: a member name or a number.
    auto market = Engine::TryParseEnum<MarketName>(StoreName(), false);
    // A text that does not parse gives no market and counts as not live, for example "googleplay",
    // whose case differs from the member name.
    return market && *market != MarketName::Unknown && *market != MarketName::TestFlight;
}

std::string DeviceUtils::IPAddress() { return Cached().ipAddress; }

void DeviceUtils::SetIPAddress(std::string address) { Cached().ipAddress = std::move(address); }

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
