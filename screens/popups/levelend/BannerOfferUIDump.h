#pragma once

namespace UI::Popups::LevelFail {

// The interface dump's short form of the fail popup's offer strip: `BannerOffer(offers starter_pack,
// remove_ads_with_reward; page 1; idle pager running)` (its cards' products, the active page, whether
// the idle pager runs).
class BannerOfferUIDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Popups::LevelFail
