/*
 * Assigns the home screen's texts straight into the caller's table under whole "Home/" keys, so a
 * text already stored under one of them is replaced.
 */
#include "tools/content_gen/localization/HomeTerms.h"

namespace ContentGen {

void AddHomeTerms(TermTable& table) {
    table.terms["Home/Play"] = {.en = "Play", .fr = "Jouer", .ar = "العب"};
    table.terms["Home/HardLevel"] = {.en = "Hard level", .fr = "Niveau difficile", .ar = "مستوى صعب"};
    table.terms["Home/Share"] = {.en = "Share", .fr = "Partager", .ar = "مشاركة"};
    table.terms["Home/FeatureLocked"] = {.en = "Locked", .fr = "Verrouillé", .ar = "مقفل"};
}

}  // namespace ContentGen
