#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/NetworkReachability.h"
#include "sdk/core/utilities/MarketName.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

struct Resolution {
    int width = 0;
    int height = 0;
};

// Device facts, read once from the platform and cached for the run.
class DeviceUtils {
public:
    static std::string GetDevicePlatform();

    // The store the game was installed from, as a MarketName text ("GooglePlay", ..., "Unknown"):
    // the cached value, else the saved one, else the installer lookup (then stored and saved).
    static std::string StoreName();

    static std::string OperatingSystemVersion();
    static std::string Manufacturer();
    static std::string Model();
    static Resolution GetResolution();
    static Engine::NetworkReachability GetConnectivity();
    static bool HasBottomSafeArea();
    static int64_t GetAvailableDiskSpaceMb();
    static bool HasEnoughDiskSpace(int64_t requiredMb);

    // Installed from a live store: the store name is a MarketName other than Unknown and TestFlight.
    static bool IsAppLive();

    // The device's public address as the analytics configuration service saw it; "0.0.0.0" until then.
    static std::string IPAddress();
    static void SetIPAddress(std::string address);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
