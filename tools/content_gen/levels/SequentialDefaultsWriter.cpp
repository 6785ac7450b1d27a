/*
 * Renders the level order and the play-time records as C++ string literals and places them in a
 * header template. Both texts are first cut into pieces that must not be split, then packed into
 * lines of adjacent literals, which the compiler joins into one string.
 */
#include "tools/content_gen/levels/SequentialDefaultsWriter.h"

#include <fmt/format.h>

#include <vector>

#include "tools/content_gen/levels/LevelIds.h"
#include "tools/content_gen/levels/LevelPlayTimes.h"

namespace ContentGen {

namespace {

// Counts the text between the quotes, without indent and quotes. A longer piece gets a line to
// itself.
constexpr size_t kMaxLiteralChars = 100;
constexpr std::string_view kIndent = "    ";

// Adjacent string literals, one per line, each holding whole pieces up to the line length.
std::string Literals(const std::vector<std::string>& pieces) {
    std::string text;
    std::string line;
    for (const std::string& piece : pieces) {
        if (!line.empty() && line.size() + piece.size() > kMaxLiteralChars) {
            text += fmt::format("{0}\"{1}\"\n", kIndent, line);
            line.clear();
        }
        line += piece;
    }
    // No line break follows, because the template puts the semicolon right after the last literal.
    text += fmt::format("{0}\"{1}\"", kIndent, line);
    return text;
}

std::string LevelOrderLiterals() {
    std::vector<std::string> pieces = DefaultLevelOrderIds();
    // The comma belongs to its id, since joined literals have nothing between them.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) pieces[i] += ',';
    return Literals(pieces);
}

std::string LevelDataLiterals() {
    const auto records = DefaultLevelPlayTimes();
    // The backslashes in the record format are meant to reach the generated source, where they
    // escape the JSON's quotes.
    std::vector<std::string> pieces{"["};
    for (size_t i = 0; i < records.size(); ++i)
        pieces.push_back(fmt::format(R"({{\"id\":\"{0}\",\"pt\":{1}}}{2})", records[i].Id(),
                                     records[i].PlayTime(), i + 1 < records.size() ? "," : ""));
    pieces.emplace_back("]");
    return Literals(pieces);
}

}  // namespace

std::string BuildSequentialDefaultsHeader() {
    // Doubled braces come out single; braces inside the inserted texts are left as they are.
    return fmt::format(R"(#pragma once

// Written by tools/content_gen (scripts/generate-content.sh); edit the generator, not this file.

#include <string_view>

namespace GameSystem::LevelSystem::Sequential::Defaults {{

// The level ids in play order, separated by commas.
inline constexpr std::string_view LevelOrder =
{0};

// The remote play times per level: a JSON array of {{"id": level id, "pt": seconds}} records.
inline constexpr std::string_view LevelData =
{1};

}}  // namespace GameSystem::LevelSystem::Sequential::Defaults
)",
                       LevelOrderLiterals(), LevelDataLiterals());
}

}  // namespace ContentGen
