/*
 * Collects the level-end and update popups' texts in a local list and copies them into the
 * caller's table.
 */
#include "tools/content_gen/localization/LevelEndTerms.h"

#include <utility>

namespace ContentGen {

void AddLevelEndTerms(TermTable& table) {
    // The keys are written whole because the list spans two categories, so no single prefix could
    // be added in the loop.
    const std::pair<const char*, TermTexts> terms[] = {
        {"LevelSuccess/HardTitle",
         {.en = "Hard level complete!", .fr = "Niveau difficile terminé !", .ar = "اكتمل المستوى الصعب!"}},
        {"LevelSuccess/Home", {.en = "Home", .fr = "Accueil", .ar = "الرئيسية"}},
        {"LevelSuccess/NextLevel", {.en = "Next level", .fr = "Niveau suivant", .ar = "المستوى التالي"}},
        {"UpdateRequired/Message",
         {.en = "A new version is available. Update the game to keep playing.",
          .fr = "Une nouvelle version est disponible. Mets le jeu à jour pour continuer.",
          .ar = "يتوفر إصدار جديد. حدّث اللعبة لمواصلة اللعب."}},
        {"UpdateRequired/Update", {.en = "Update", .fr = "Mettre à jour", .ar = "تحديث"}},
    };
    // insert_or_assign overwrites a term that is already in the table, where a plain insert would
    // keep the old text.
    for (const auto& [term, texts] : terms) table.terms.insert_or_assign(term, texts);
}

}  // namespace ContentGen
