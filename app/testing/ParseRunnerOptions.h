#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"

namespace Game::Testing {

// Parses a command line as the game does; empty when CLI11 refuses it.
inline std::optional<RunnerOptions> ParseRunnerOptions(std::vector<std::string> arguments) {
    CLI::App cli;
    RunnerOptions options;
    options.AddTo(cli);
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError&) {
        return std::nullopt;
    }
    return options;
}

}  // namespace Game::Testing
