/*
 * Assigns the store's texts in the caller's table under three categories, since the store appears
 * both as a menu page and as a popup.
 */
#include "tools/content_gen/localization/StoreTerms.h"

namespace ContentGen {

void AddStoreTerms(TermTable& table) {
    // The page title and the popup title below are separate terms with the same wording, so a new
    // name for the store has to be entered in both.
    table.terms["Navigation/StorePanel"] = {.en = "Store", .fr = "Boutique", .ar = "المتجر"};
    table.terms["Screens/StorePopup"] = {.en = "Store", .fr = "Boutique", .ar = "المتجر"};
    table.terms["Store/Bundles"] = {.en = "Bundles", .fr = "Packs", .ar = "الحزم"};
    table.terms["Store/Gold"] = {.en = "Gold", .fr = "Or", .ar = "الذهب"};
    // The same in all languages, because the whole text is the placeholder.
    table.terms["Store/Price"] = {.en = "{[PRICE]}", .fr = "{[PRICE]}", .ar = "{[PRICE]}"};
    table.terms["Store/NoAds"] = {.en = "No ads", .fr = "Sans pub", .ar = "بلا إعلانات"};
    table.terms["Store/NoAdsDescription"] = {
        .en = "Remove banner and interstitial ads forever",
        .fr = "Supprime à jamais les bannières et les publicités interstitielles",
        .ar = "أزل إعلانات البانر والإعلانات البينية إلى الأبد"};
}

}  // namespace ContentGen
