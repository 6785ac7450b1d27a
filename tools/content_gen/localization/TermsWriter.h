#pragma once

#include <map>
#include <string>

#include "engine/json/Json.h"

namespace ContentGen {

// One term's text in each of the game's languages: English, French and Arabic (right to left).
struct TermTexts {
    std::string en;
    std::string fr;
    std::string ar;
};

// The game's localization terms, "Category/Name", ordered by term.
struct TermTable {
    std::map<std::string, TermTexts> terms;
};

// {"languages": [{"code": "en", "name": "English", "rightToLeft": false}, ...],
//  "terms": {"Common/AND": {"en": ..., ...}}}, a term's texts in the languages' order.
void to_json(Engine::Json& json, const TermTable& table);

// The terms asset (assets/Localization/Terms.json).
TermTable BuildTerms();

}  // namespace ContentGen
