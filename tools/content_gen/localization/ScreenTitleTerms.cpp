/*
 * Turns a list of screen names into title terms by putting "Screens/" before each name. It holds
 * only part of that category: the functions for offers, purchases, settings, shared popups, the
 * store and the rating popup add the titles of their own screens.
 */
#include "tools/content_gen/localization/ScreenTitleTerms.h"

namespace ContentGen {

void AddScreenTitleTerms(TermTable& table) {
    // The first member is a screen's name, not a free label, so renaming a screen means renaming
    // its entry here too. A screen whose title is already added by another function should not be
    // listed again, since two entries for one key leave only the text written last.
    const std::pair<const char*, TermTexts> titles[] = {
        {"LevelSuccessPopup", {.en = "Level complete!", .fr = "Niveau terminé !", .ar = "اكتمل المستوى!"}},
        {"FinishFailPopup", {.en = "Level failed", .fr = "Niveau échoué", .ar = "فشل المستوى"}},
        {"PlayerNoHealthPopup", {.en = "No lives left", .fr = "Plus de vies", .ar = "لم تتبقَّ أرواح"}},
        {"DailyRewardPopup", {.en = "Daily reward", .fr = "Récompense du jour", .ar = "المكافأة اليومية"}},
        {"ProfileCreatePopup",
         {.en = "Create your profile", .fr = "Crée ton profil", .ar = "أنشئ ملفك الشخصي"}},
        {"WheelPopup", {.en = "Wheel of fortune", .fr = "Roue de la fortune", .ar = "عجلة الحظ"}},
        {"NotificationPermissionRequestPopup",
         {.en = "Stay informed", .fr = "Reste informé", .ar = "ابقَ على اطلاع"}},
        {"LimitedOfferPopup", {.en = "Limited offer", .fr = "Offre limitée", .ar = "عرض محدود"}},
        {"FinishFailRedirectPopup", {.en = "Try again?", .fr = "Réessayer ?", .ar = "هل تحاول مجددًا؟"}},
        {"FinishFailOutOfLivesPopup", {.en = "Out of lives", .fr = "À court de vies", .ar = "نفدت الأرواح"}},
        {"GenericRewardPopup", {.en = "Rewards", .fr = "Récompenses", .ar = "المكافآت"}},
        {"MoreLivesPopup", {.en = "More lives", .fr = "Des vies en plus", .ar = "المزيد من الأرواح"}},
        {"DailyTaskPopup", {.en = "Daily tasks", .fr = "Tâches du jour", .ar = "المهام اليومية"}},
        {"UpdateRequiredPopup",
         {.en = "Update required", .fr = "Mise à jour requise", .ar = "التحديث مطلوب"}},
        {"LoadingPopup", {.en = "Loading...", .fr = "Chargement...", .ar = "جارٍ التحميل..."}},
        {"WinStreakJoinablePopup",
         {.en = "Join the win streak", .fr = "Rejoins la série", .ar = "انضم إلى سلسلة الانتصارات"}},
        {"WinStreakSuccessPopup",
         {.en = "Streak complete!", .fr = "Série réussie !", .ar = "اكتملت السلسلة!"}},
    };
    // "WheelPopup" is stored as "Screens/WheelPopup". BuildTerms calls this function before the
    // others, so a later function that assigns the same key replaces the title set here.
    for (const auto& [screen, texts] : titles) table.terms[std::string("Screens/") + screen] = texts;
}

}  // namespace ContentGen
