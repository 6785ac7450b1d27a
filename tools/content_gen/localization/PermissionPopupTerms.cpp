/*
 * Assigns the permission popup's texts under "NotificationPermission/" keys; the popup's title is
 * a screen title, added by AddScreenTitleTerms.
 */
#include "tools/content_gen/localization/PermissionPopupTerms.h"

namespace ContentGen {

void AddPermissionPopupTerms(TermTable& table) {
    // Each language puts the opening and closing markers round its own words for full lives, so a
    // new translation has to keep both markers, in that order.
    table.terms["NotificationPermission/Description"] = {
        .en =
            "Turn on notifications to hear {[COLOR1_OPEN]}when your lives are full{[COLOR_CLOSE]} and when "
            "new rewards are waiting!",
        .fr =
            "Active les notifications pour savoir {[COLOR1_OPEN]}quand tes vies sont pleines{[COLOR_CLOSE]} "
            "et quand de nouvelles récompenses t'attendent !",
        .ar = "فعّل الإشعارات لتعرف {[COLOR1_OPEN]}متى تمتلئ أرواحك{[COLOR_CLOSE]} ومتى تنتظرك مكافآت جديدة!"};
    table.terms["NotificationPermission/Allow"] = {.en = "Allow", .fr = "Autoriser", .ar = "السماح"};
    table.terms["NotificationPermission/Deny"] = {.en = "Not now", .fr = "Plus tard", .ar = "ليس الآن"};
}

}  // namespace ContentGen
