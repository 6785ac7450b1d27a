#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/RunnerOptions.h"

namespace Game::Testing {

// A command line the game refuses: the exit code and the message it prints.
struct OptionRefusal {
    int exitCode = 0;
    std::string message;
};

// Parses a command line as the game does; the options, or CLI11's refusal.
inline std::variant<RunnerOptions, OptionRefusal> ParseRunnerOptionsOrError(
    std::vector<std::string> arguments) {
    CLI::App cli;
    RunnerOptions options;
    options.AddTo(cli);
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return OptionRefusal{error.get_exit_code(), error.what()};
    }
    return options;
}

// Parses a command line as the game does; empty when CLI11 refuses it.
inline std::optional<RunnerOptions> ParseRunnerOptions(std::vector<std::string> arguments) {
    auto parsed = ParseRunnerOptionsOrError(std::move(arguments));
    if (auto* options = std::get_if<RunnerOptions>(&parsed)) return std::move(*options);
    return std::nullopt;
}

}  // namespace Game::Testing
