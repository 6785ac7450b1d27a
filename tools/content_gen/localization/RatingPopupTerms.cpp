/*
 * Assigns the rating popup's texts in the caller's table under two categories: the title is stored
 * by screen name under "Screens/", the question and button label under "PreRating/".
 */
#include "tools/content_gen/localization/RatingPopupTerms.h"

namespace ContentGen {

void AddRatingPopupTerms(TermTable& table) {
    table.terms["Screens/PreRatingPopup"] = {
        .en = "Enjoying the game?", .fr = "Le jeu te plaît ?", .ar = "هل تستمتع باللعبة؟"};
    table.terms["PreRating/Message"] = {.en = "How would you rate the game? Tap the stars!",
                                        .fr = "Quelle note donnes-tu au jeu ? Touche les étoiles !",
                                        .ar = "كيف تقيّم اللعبة؟ المس النجوم!"};
    table.terms["PreRating/Submit"] = {.en = "Submit", .fr = "Envoyer", .ar = "إرسال"};
}

}  // namespace ContentGen
