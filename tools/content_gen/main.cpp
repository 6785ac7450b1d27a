// Writes the game's generated content (settings assets, localization terms) into an assets folder.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/content_gen/ContentGenerator.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's generated assets"};
    std::string output;
    app.add_option("--output", output, "The assets folder to write into")->required();
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path root(output);
    const std::vector<ContentGen::GeneratedFile> files = ContentGen::GenerateContent();
    if (!ContentGen::WriteContent(files, root)) return 1;
    for (const ContentGen::GeneratedFile& file : files) std::cout << "wrote " << (root / file.path).string() << '\n';
    return 0;
}
