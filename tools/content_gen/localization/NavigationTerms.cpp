/*
 * Turns a list of page names into "Navigation/" terms, so "HomePanel" becomes
 * "Navigation/HomePanel".
 */
#include "tools/content_gen/localization/NavigationTerms.h"

namespace ContentGen {

void AddNavigationTerms(TermTable& table) {
    // The names must match the menu's page names exactly. The store page's title,
    // "Navigation/StorePanel", is added by AddStoreTerms.
    const std::pair<const char*, TermTexts> titles[] = {
        {"FirstDummyPanel", {.en = "First", .fr = "Premier", .ar = "الأول"}},
        {"HomePanel", {.en = "Home", .fr = "Accueil", .ar = "الرئيسية"}},
        {"ThirdDummyPanel", {.en = "Third", .fr = "Troisième", .ar = "الثالث"}},
        {"FourthDummyPanel", {.en = "Fourth", .fr = "Quatrième", .ar = "الرابع"}},
    };
    for (const auto& [page, texts] : titles) table.terms[std::string("Navigation/") + page] = texts;
}

}  // namespace ContentGen
