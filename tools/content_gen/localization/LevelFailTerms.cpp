/*
 * Builds the level-fail texts as a local list of short names and copies them into the caller's
 * table, adding the shared category on the way. The short names are never keys by themselves: a
 * lookup needs the prefixed form.
 */
#include "tools/content_gen/localization/LevelFailTerms.h"

#include <string>
#include <utility>

namespace ContentGen {

void AddLevelFailTerms(TermTable& table) {
    // Some wordings are repeated under other categories: "NextLifeIn" and "Retry" also exist under
    // "Popups/", and "Home" under "LevelSuccess/". Each copy is a separate term, so changing one
    // leaves the others as they are.
    const std::pair<const char*, TermTexts> terms[] = {
        {"Continue", {.en = "Continue", .fr = "Continuer", .ar = "تابع"}},
        {"ContinueWithAd", {.en = "Free continue", .fr = "Continuer gratuitement", .ar = "تابع مجانًا"}},
        {"LetMeFail", {.en = "Give up", .fr = "Abandonner", .ar = "استسلم"}},
        {"ItemsToGain",
         {.en = "Keep playing and get:", .fr = "Continue et reçois :", .ar = "تابع اللعب واحصل على:"}},
        {"WinStreakWarning",
         {.en = "You will lose your win streak!",
          .fr = "Tu vas perdre ta série de victoires !",
          .ar = "ستخسر سلسلة انتصاراتك!"}},
        {"ProgressLostWarning",
         {.en = "You will lose the objects you found!",
          .fr = "Tu vas perdre les objets trouvés !",
          .ar = "ستخسر الأشياء التي وجدتها!"}},
        {"LostRewards",
         {.en = "Your progress will be lost", .fr = "Ta progression sera perdue", .ar = "سيضيع تقدمك"}},
        {"LevelLost", {.en = "The level is lost", .fr = "Le niveau est perdu", .ar = "لقد خسرت المستوى"}},
        {"Home", {.en = "Home", .fr = "Accueil", .ar = "الرئيسية"}},
        {"Retry", {.en = "Retry", .fr = "Réessayer", .ar = "أعد المحاولة"}},
        {"RedirectText",
         {.en = "Play the level again?", .fr = "Rejouer le niveau ?", .ar = "هل تلعب المستوى مجددًا؟"}},
        {"OutOfLivesText",
         {.en = "You have no lives left.", .fr = "Tu n'as plus de vies.", .ar = "لم تتبقَّ لديك أرواح."}},
        {"NextLifeIn", {.en = "Next life in", .fr = "Prochaine vie dans", .ar = "الحياة التالية بعد"}},
        {"Refill", {.en = "Refill lives", .fr = "Remplir les vies", .ar = "املأ الأرواح"}},
        {"RefillWithAd", {.en = "Free refill", .fr = "Remplir gratuitement", .ar = "املأ مجانًا"}},
    };
    // "Continue" is stored as "LevelFail/Continue". The std::string is needed because two C
    // strings cannot be joined with +. Assigning through operator[] replaces a text already stored
    // under that key.
    for (const auto& [term, texts] : terms) table.terms[std::string("LevelFail/") + term] = texts;
}

}  // namespace ContentGen
