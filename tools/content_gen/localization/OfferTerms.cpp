/*
 * Adds one popup title under "Screens/" and then a list of offer texts under "Offers/". Several
 * texts carry placeholders, which are stored here unfilled.
 */
#include "tools/content_gen/localization/OfferTerms.h"

#include <string>
#include <utility>

namespace ContentGen {

void AddOfferTerms(TermTable& table) {
    // Set apart from the list because the loop below would put "Offers/" in front of its key.
    table.terms["Screens/NoAdsPopup"] = {.en = "No more ads", .fr = "Fini les pubs", .ar = "وداعًا للإعلانات"};
    // "{[PRICE]}" is the store price with its currency symbol; "{[LIMITED_OFFER_COIN]}" the offer's gold.
    const std::pair<const char*, TermTexts> terms[] = {
        {"Price", {.en = "{[PRICE]}", .fr = "{[PRICE]}", .ar = "{[PRICE]}"}},
        {"NoAdsOnly",
         {.en = "No banners, no ads between levels",
          .fr = "Plus de bannières ni de pubs entre les niveaux",
          .ar = "لا بانرات ولا إعلانات بين المستويات"}},
        {"NoAdsWithReward",
         {.en = "No ads, plus hints and gold",
          .fr = "Sans pub, avec indices et or",
          .ar = "بلا إعلانات، مع تلميحات وذهب"}},
        {"LimitedOfferText",
         {.en = "No more ads and {[LIMITED_OFFER_COIN]} gold!",
          .fr = "Fini les pubs et {[LIMITED_OFFER_COIN]} pièces d'or !",
          .ar = "بلا إعلانات و{[LIMITED_OFFER_COIN]} ذهبًا!"}},
        {"LimitedOfferCoin",
         {.en = "x{[LIMITED_OFFER_COIN]}", .fr = "x{[LIMITED_OFFER_COIN]}", .ar = "x{[LIMITED_OFFER_COIN]}"}},
        {"NoThanks", {.en = "No, thanks", .fr = "Non merci", .ar = "لا، شكرًا"}},
    };
    // "Price" becomes "Offers/Price". Placeholder names must be spelled alike in each language:
    // with 500 as LIMITED_OFFER_COIN, "Offers/LimitedOfferCoin" reads "x500" in all three.
    for (const auto& [term, texts] : terms) table.terms[std::string("Offers/") + term] = texts;
}

}  // namespace ContentGen
