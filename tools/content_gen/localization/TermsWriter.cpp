/*
 * Gathers the game's texts into one table and converts that table to the JSON layout of the terms
 * asset. BuildTerms starts from a few general terms and passes the table by reference through one
 * function per area of the game, each adding its own terms. to_json then writes the fixed language
 * list followed by the table's terms. The languages are spelled out in three places, the text
 * struct, the language list and the conversion, which have to change together.
 */
#include "tools/content_gen/localization/TermsWriter.h"

#include "tools/content_gen/localization/BannerOfferTerms.h"
#include "tools/content_gen/localization/HomeTerms.h"
#include "tools/content_gen/localization/LevelEndTerms.h"
#include "tools/content_gen/localization/LevelFailTerms.h"
#include "tools/content_gen/localization/NavigationTerms.h"
#include "tools/content_gen/localization/NotificationTerms.h"
#include "tools/content_gen/localization/OfferTerms.h"
#include "tools/content_gen/localization/PermissionPopupTerms.h"
#include "tools/content_gen/localization/PurchaseStatusTerms.h"
#include "tools/content_gen/localization/RatingPopupTerms.h"
#include "tools/content_gen/localization/RewardTerms.h"
#include "tools/content_gen/localization/ScreenTitleTerms.h"
#include "tools/content_gen/localization/SettingsTerms.h"
#include "tools/content_gen/localization/SharedPopupTerms.h"
#include "tools/content_gen/localization/StoreTerms.h"

namespace ContentGen {

namespace {

// One row of the asset's "languages" array; it describes a language and holds none of its texts.
struct LanguageEntry {
    // Has to equal the key under which to_json writes that language's texts, such as "fr".
    const char* code;
    // Each language's name in itself, so that a player finds their own in the list whatever the
    // current language.
    const char* name;
    bool rightToLeft;
};

// The order here is the order of the "languages" array. A new row alone adds no texts: TermTexts
// needs a member for the language and to_json a matching key.
constexpr LanguageEntry kLanguages[] = {
    {"en", "English", false},
    {"fr", "Français", false},
    {"ar", "العربية", true},
};

}  // namespace

// Converts the whole table, replacing whatever the target held. The language list does not depend
// on the table, so even an empty table yields the three languages and an empty "terms" object.
void to_json(Engine::Json& json, const TermTable& table) {
    json = Engine::Json::object();
    // The chained assignment first stores an empty array under the key, then binds the reference
    // to that stored element, so the loop fills the array in place. The reference is not used
    // again once "terms" is added.
    Engine::Json& languages = json["languages"] = Engine::Json::array();
    for (const LanguageEntry& language : kLanguages)
        languages.push_back(
            {{"code", language.code}, {"name", language.name}, {"rightToLeft", language.rightToLeft}});
    Engine::Json& terms = json["terms"] = Engine::Json::object();
    // The map supplies the terms sorted by key. Within a term the order is en, fr, ar, which is
    // not alphabetical and comes from this line. Texts are copied as they are, so "{[PRICE]}"
    // reaches the asset unfilled.
    for (const auto& [term, texts] : table.terms) terms[term] = {{"en", texts.en}, {"fr", texts.fr}, {"ar", texts.ar}};
}

// Builds a new table on each call, so a caller may change its copy freely.
TermTable BuildTerms() {
    // The terms listed here directly are general words, the default player name and the tutorial
    // lines; the rest come from the calls below.
    TermTable table{
        .terms =
            {
                {"Common/AND", {.en = "AND", .fr = "ET", .ar = "و"}},
                {"Common/OR", {.en = "OR", .fr = "OU", .ar = "أو"}},
                {"Common/Level", {.en = "Level", .fr = "Niveau", .ar = "مستوى"}},
                {"Common/Star", {.en = "Star", .fr = "Étoile", .ar = "نجمة"}},
                {"Common/Day", {.en = "Day", .fr = "Jour", .ar = "يوم"}},
                // The day, hour, minute and second suffixes of time spans, in that order.
                {"Common/DateShorts", {.en = "d,h,m,s", .fr = "j,h,min,s", .ar = "ي,س,د,ث"}},
                // The name shown until the player picks one.
                {"ProfileInfo/PlayerName", {.en = "Player", .fr = "Joueur", .ar = "لاعب"}},
                {"Tutorial/LevelTime",
                 {.en = "Find every object before the time runs out! Tap to continue.",
                  .fr = "Trouve tous les objets avant la fin du temps ! Touche pour continuer.",
                  .ar = "اعثر على كل الأشياء قبل نفاد الوقت! المس للمتابعة."}},
                {"Tutorial/AdaptivePan",
                 {.en = "Drag with one finger to look around the picture.",
                  .fr = "Fais glisser un doigt pour explorer l'image.",
                  .ar = "اسحب بإصبع واحد لاستكشاف الصورة."}},
                {"Tutorial/AdaptiveMistake",
                 {.en = "Careful! Every wrong tap counts as a mistake.",
                  .fr = "Attention ! Chaque mauvais toucher compte comme une erreur.",
                  .ar = "انتبه! كل لمسة خاطئة تُحسب خطأً."}},
                {"Tutorial/AdaptiveLevelTime",
                 {.en = "Hurry up, time is running out!",
                  .fr = "Dépêche-toi, le temps presse !",
                  .ar = "أسرع، الوقت ينفد!"}},
                {"Tutorial/AdaptiveRocket",
                 {.en = "Rockets fly to hidden objects and find them for you!",
                  .fr = "Les fusées trouvent des objets cachés pour toi !",
                  .ar = "الصواريخ تعثر على الأشياء المخفية من أجلك!"}},
                // "{ComboCount}" is replaced with the number of finds between two combo rockets.
                {"Tutorial/AdaptiveComboRocket",
                 {.en = "Find {ComboCount} objects in a row to launch a rocket!",
                  .fr = "Trouve {ComboCount} objets d'affilée pour lancer une fusée !",
                  .ar = "اعثر على {ComboCount} أشياء متتالية لإطلاق صاروخ!"}},
            },
    };
    // The table is a sorted map, so the order of these calls matters only when two of them set the
    // same key. If AddStoreTerms also set "Screens/WheelPopup", its text would replace the one
    // from AddScreenTitleTerms. A new function has to be called here for its terms to reach the
    // asset.
    AddScreenTitleTerms(table);
    AddRewardTerms(table);
    AddLevelFailTerms(table);
    AddBannerOfferTerms(table);
    AddSharedPopupTerms(table);
    AddLevelEndTerms(table);
    AddHomeTerms(table);
    AddNavigationTerms(table);
    AddPurchaseStatusTerms(table);
    AddOfferTerms(table);
    AddStoreTerms(table);
    AddSettingsTerms(table);
    AddRatingPopupTerms(table);
    AddPermissionPopupTerms(table);
    AddNotificationTerms(table);
    return table;
}

}  // namespace ContentGen
