#include "tools/content_gen/localization/BannerOfferTerms.h"

namespace ContentGen {

void AddBannerOfferTerms(TermTable& table) {
    table.terms["BannerOffer/Buy"] = {.en = "Buy", .fr = "Acheter", .ar = "شراء"};
    // The tooltip on each pack: buying it also continues the level.
    table.terms["BannerOffer/FreeRevive"] = {
        .en = "Free revive!", .fr = "Reprise gratuite !", .ar = "إحياء مجاني!"};
}

}  // namespace ContentGen
