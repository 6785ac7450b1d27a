/*
 * Copies the titles and labels of the settings and languages popups into the caller's table, using
 * whole keys because the two kinds lie in different categories.
 */
#include "tools/content_gen/localization/SettingsTerms.h"

namespace ContentGen {

void AddSettingsTerms(TermTable& table) {
    // Some names differ from their wording: "Settings/Home" reads "Quit the level", unlike
    // "LevelFail/Home", and "Settings/Haptic" reads "Vibration". "Screens/LanguagesPopup" is the
    // plural popup title, "Settings/Language" the singular label.
    const std::pair<const char*, TermTexts> terms[] = {
        {"Screens/SettingsPopup", {.en = "Settings", .fr = "Paramètres", .ar = "الإعدادات"}},
        {"Screens/LanguagesPopup", {.en = "Languages", .fr = "Langues", .ar = "اللغات"}},
        {"Settings/Music", {.en = "Music", .fr = "Musique", .ar = "الموسيقى"}},
        {"Settings/Sound", {.en = "Sound", .fr = "Son", .ar = "الصوت"}},
        {"Settings/Haptic", {.en = "Vibration", .fr = "Vibration", .ar = "الاهتزاز"}},
        {"Settings/TermsOfUse",
         {.en = "Terms of use", .fr = "Conditions d'utilisation", .ar = "شروط الاستخدام"}},
        {"Settings/PrivacyPolicy",
         {.en = "Privacy policy", .fr = "Politique de confidentialité", .ar = "سياسة الخصوصية"}},
        {"Settings/ContactUs", {.en = "Contact us", .fr = "Nous contacter", .ar = "اتصل بنا"}},
        {"Settings/Language", {.en = "Language", .fr = "Langue", .ar = "اللغة"}},
        {"Settings/Home", {.en = "Quit the level", .fr = "Quitter le niveau", .ar = "مغادرة المستوى"}},
    };
    for (const auto& [term, texts] : terms) table.terms.insert_or_assign(term, texts);
}

}  // namespace ContentGen
