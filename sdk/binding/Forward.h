#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

namespace SDKBinding::Ads {
struct InterstitialAdRequest;
struct RewardedAdRequest;
}  // namespace SDKBinding::Ads

namespace SDKBinding::Analytics {
struct DiffEventPayload;
}  // namespace SDKBinding::Analytics
