/*
 * Copies the texts of several small popups into the caller's table, keyed in full since titles and
 * labels belong to different categories.
 */
#include "tools/content_gen/localization/SharedPopupTerms.h"

namespace ContentGen {

void AddSharedPopupTerms(TermTable& table) {
    // "Popups/GetAmount" mixes a size tag with a placeholder: with 3 as AMOUNT the English text
    // reads "Get x3", the "x3" at 120 percent size. The tag pair has to enclose the placeholder in
    // each language, or the amount loses its emphasis there.
    const std::pair<const char*, TermTexts> terms[] = {
        {"Screens/BuyBoosterPopup",
         {.en = "More hints", .fr = "Plus d'indices", .ar = "المزيد من التلميحات"}},
        {"Screens/ConfirmationPopup",
         {.en = "Restart the level?", .fr = "Recommencer le niveau ?", .ar = "هل تعيد المستوى؟"}},
        {"Popups/GetAmount",
         {.en = "Get <size=120%>x{[AMOUNT]}</size>",
          .fr = "Obtenir <size=120%>x{[AMOUNT]}</size>",
          .ar = "احصل على <size=120%>x{[AMOUNT]}</size>"}},
        {"Popups/NextLifeIn", {.en = "Next life in", .fr = "Prochaine vie dans", .ar = "الحياة التالية بعد"}},
        {"Popups/Refill", {.en = "Refill", .fr = "Remplir", .ar = "إعادة الملء"}},
        {"Popups/WatchAd", {.en = "Watch an ad", .fr = "Regarder une pub", .ar = "شاهد إعلانًا"}},
        {"Popups/LoseALife",
         {.en = "You will lose a life!", .fr = "Tu vas perdre une vie !", .ar = "ستخسر حياة!"}},
        {"Popups/Retry", {.en = "Retry", .fr = "Réessayer", .ar = "أعد المحاولة"}},
        {"Popups/LivesRefillOverTime",
         {.en = "Your lives refill over time.",
          .fr = "Tes vies se rechargent avec le temps.",
          .ar = "تمتلئ أرواحك مع مرور الوقت."}},
    };
    for (const auto& [term, texts] : terms) table.terms.insert_or_assign(term, texts);
}

}  // namespace ContentGen
