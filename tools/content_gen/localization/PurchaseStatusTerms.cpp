/*
 * Copies a list of titles and messages for the purchase status popups into the caller's table. A
 * popup's title and its message are separate terms in different categories, and their names do not
 * match word for word: "Screens/WaitingForPurchasePopup" goes with "PurchaseStatus/Waiting".
 */
#include "tools/content_gen/localization/PurchaseStatusTerms.h"

namespace ContentGen {

void AddPurchaseStatusTerms(TermTable& table) {
    // There are seven titles but six messages: the store's connection-lost popup and the general
    // one have a title each, with the same wording, while there is a single
    // "PurchaseStatus/ConnectionLost". A change to one of those two titles has to be repeated in
    // the other to keep them alike. "PurchaseStatus/Continue" differs from "LevelFail/Continue" in
    // Arabic, so the two terms are not interchangeable.
    const std::pair<const char*, TermTexts> terms[] = {
        {"Screens/WaitingForPurchasePopup",
         {.en = "Please wait", .fr = "Patiente un instant", .ar = "يرجى الانتظار"}},
        {"Screens/PurchaseCompletedPopup", {.en = "Thank you!", .fr = "Merci !", .ar = "شكرًا لك!"}},
        {"Screens/PurchaseCancelledPopup",
         {.en = "Purchase cancelled", .fr = "Achat annulé", .ar = "تم إلغاء الشراء"}},
        {"Screens/StoreOutOfStockPopup", {.en = "Sold out", .fr = "Épuisé", .ar = "نفدت الكمية"}},
        {"Screens/StoreNeedGoldPopup",
         {.en = "Not enough gold", .fr = "Pas assez d'or", .ar = "الذهب غير كافٍ"}},
        {"Screens/StoreConnectionLostPopup",
         {.en = "Connection lost", .fr = "Connexion perdue", .ar = "انقطع الاتصال"}},
        {"Screens/ConnectionLostPopup",
         {.en = "Connection lost", .fr = "Connexion perdue", .ar = "انقطع الاتصال"}},
        {"PurchaseStatus/Waiting",
         {.en = "Your purchase is being processed.",
          .fr = "Ton achat est en cours de traitement.",
          .ar = "جارٍ معالجة عملية الشراء."}},
        {"PurchaseStatus/Completed",
         {.en = "Your purchase is complete. Enjoy!",
          .fr = "Ton achat est terminé. Profites-en !",
          .ar = "اكتملت عملية الشراء. استمتع!"}},
        {"PurchaseStatus/Cancelled",
         {.en = "The purchase did not go through.",
          .fr = "L'achat n'a pas abouti.",
          .ar = "لم تكتمل عملية الشراء."}},
        {"PurchaseStatus/OutOfStock",
         {.en = "This pack is no longer available.",
          .fr = "Ce pack n'est plus disponible.",
          .ar = "هذه الحزمة لم تعد متاحة."}},
        {"PurchaseStatus/NeedGold",
         {.en = "You need more gold for this.",
          .fr = "Il te faut plus d'or pour cela.",
          .ar = "تحتاج إلى مزيد من الذهب لهذا."}},
        {"PurchaseStatus/ConnectionLost",
         {.en = "Check your internet connection and try again.",
          .fr = "Vérifie ta connexion internet et réessaie.",
          .ar = "تحقق من اتصالك بالإنترنت وحاول مجددًا."}},
        {"PurchaseStatus/Continue", {.en = "Continue", .fr = "Continuer", .ar = "متابعة"}},
    };
    // The keys already hold their category, so they are stored unchanged; a term that is already
    // present gets the new text.
    for (const auto& [term, texts] : terms) table.terms.insert_or_assign(term, texts);
}

}  // namespace ContentGen
