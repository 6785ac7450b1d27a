#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

namespace Detail {
struct ApplicationState {
    int targetFrameRate = -1;
    std::string version = "1.0.0";
    int versionNumber = 1;
    std::string identifier = "com.hiddenobject.game";
    std::string productName = "Hidden Object Game";
    bool isEditor = false;
    bool isDevelopmentBuild = false;
};
}  // namespace Detail

// What the application knows about itself; set by the runner (or a test) at start-up.
class Application {
public:
    // Frames per second the game asks for; -1 means the platform default. Headless runs step by the
    // runner's fixed step regardless, so this is a setting that the game reads back.
    static int TargetFrameRate() { return state_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state_.targetFrameRate = fps; }

    // The version text ("1.4.2"), compared as a version number by the update check.
    static const std::string& Version() { return state_.version; }
    static void SetVersion(std::string version) { state_.version = std::move(version); }
    // The application's settings asset, which holds the version the game ships as.
    static constexpr std::string_view kSettingsAsset = "ApplicationSettings";
    // Takes the version from the settings asset and logs it. An unreadable asset or one without a
    // version text keeps the version as it is, with an error line; false then.
    static bool ApplySettings();
    // The build number.
    static int VersionNumber() { return state_.versionNumber; }
    static void SetVersionNumber(int number) { state_.versionNumber = number; }
    // The store identifier of the application ("com.maker.game").
    static const std::string& Identifier() { return state_.identifier; }
    static void SetIdentifier(std::string identifier) { state_.identifier = std::move(identifier); }
    static const std::string& ProductName() { return state_.productName; }
    static void SetProductName(std::string name) { state_.productName = std::move(name); }
    static bool IsEditor() { return state_.isEditor; }
    static void SetIsEditor(bool value) { state_.isEditor = value; }
    static bool IsDevelopmentBuild() { return state_.isDevelopmentBuild; }
    static void SetIsDevelopmentBuild(bool value) { state_.isDevelopmentBuild = value; }

    // The persistent data folder (see Paths).
    static std::filesystem::path PersistentDataPath();

    // Back to the defaults.
    static void Reset() { state_ = Detail::ApplicationState{}; }

private:
    static inline Detail::ApplicationState state_;
};

}  // namespace Engine
