/*
 * Teaches the interface dump to describe a BannerOfferUIController as one line of text, read from
 * the strip's offers and pager whenever the describer runs.
 */
#include "screens/popups/levelend/BannerOfferUIDump.h"

#include <fmt/format.h>

#include <string>

#include "economy/store/BannerOfferBundleItem.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/levelend/BannerOfferUIController.h"
#include "screens/popups/levelend/OfferBannersScrollRect.h"

namespace UI::Popups::LevelFail {

void BannerOfferUIDump::Register() {
    Engine::UI::UiDump::RegisterFor<BannerOfferUIController>(
        "BannerOffer", [](const BannerOfferUIController& strip) {
            std::string offers;
            // Offers whose reference is empty are skipped; the rest are joined with commas, and a
            // strip with none prints "-".
            for (const auto& offer : strip.ActiveOffers())
                if (const auto* item = offer.Get())
                    offers += (offers.empty() ? "" : ", ") + item->ProductId();
            // A strip without a pager still prints, as page 0 with the idle pager stopped.
            const OfferBannersScrollRect* pager = strip.failOfferScrollRect.Get();
            return fmt::format("BannerOffer(offers {}; page {}; idle pager {})",
                               offers.empty() ? "-" : offers, pager != nullptr ? pager->ActiveIndex() : 0,
                               pager != nullptr && pager->IsIdleRunning() ? "running" : "stopped");
        });
}

}  // namespace UI::Popups::LevelFail
