// Writes the game's generated content (settings assets, localization terms, the window layout, level
// data, artwork databases and downloadable level content) into an assets folder, and the generated
// sources (built-in remote defaults) into the tree.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/content_gen/ContentGenerator.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's generated assets"};
    std::string output;
    std::string sources;
    app.add_option("--output", output, "The assets folder to write into")->required();
    app.add_option("--sources", sources, "The repository root to write the generated sources into");
    CLI11_PARSE(app, argc, argv);

    const auto write = [](const std::vector<ContentGen::GeneratedFile>& files,
                          const std::filesystem::path& root) {
        if (!ContentGen::WriteContent(files, root)) return false;
        std::cout << "wrote " << files.size() << " files below " << root.string() << '\n';
        return true;
    };
    if (!write(ContentGen::GenerateContent(), output)) return 1;
    if (!sources.empty() && !write(ContentGen::GenerateSources(), sources)) return 1;
    return 0;
}
