#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace ContentGen {

// One generated asset: its path below the assets folder and its exact bytes.
struct GeneratedFile {
    std::string path;
    std::string text;
};

// Every asset the generator makes, in a fixed order. Deterministic: the same bytes on every run.
std::vector<GeneratedFile> GenerateContent();

// The generated source files (built-in remote defaults), with paths below the repository root.
std::vector<GeneratedFile> GenerateSources();

// The committed text of a JSON asset: members in their written order, two-space indents, one final
// line break.
std::string AssetText(const Engine::Json& document);

// Writes the files below `root` (the assets folder or the repository root), each atomically. A failure gets an error line and the remaining
// files are still written; false when any failed.
bool WriteContent(const std::vector<GeneratedFile>& files, const std::filesystem::path& root);

}  // namespace ContentGen
