#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

#include <cstdint>

namespace SDKBinding::Ads {
struct InterstitialAdRequest;
struct RewardedAdRequest;
}  // namespace SDKBinding::Ads

namespace UI {
enum class ScreenId : int32_t;
}  // namespace UI

namespace UI::Buttons {
enum class CustomButtonType : int32_t;
}  // namespace UI::Buttons

namespace UI::ForcedPopupSystem {
class IPopupEnforcer;
}  // namespace UI::ForcedPopupSystem

namespace UI::IndependentUI {
class IIndependentUIProperties;
}  // namespace UI::IndependentUI

namespace UI::Systems::MenuProcessQueueSystem {
class MenuProcessData;
}  // namespace UI::Systems::MenuProcessQueueSystem

namespace Vantor::UIFramework {
class WindowProperties;
}  // namespace Vantor::UIFramework
