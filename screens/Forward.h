#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

namespace UI::Popups::DailyChallenge {
// A day cell of the daily-challenge calendar (a component of the calendar popup).
class DailyChallengeUILevel;
}  // namespace UI::Popups::DailyChallenge

namespace UI::Windows::MainMenu {
// The locked-feature tooltip's text and position (panel properties).
class FeatureLockedInformationPanelProperties;
}  // namespace UI::Windows::MainMenu
