#pragma once

#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <string_view>

namespace Game {

// The groups of the runner's options, in the order --help and the README list them.
enum class OptionGroup {
    RunLength,
    DataAndRemoteValues,
    ScriptedPlayer,
    LevelDrive,
    ScreensAndDumps,
    Ads,
    Store,
    DeviceServices,
    Analytics
};

// One runner option as a user reads it: its name, the form of its value (empty for a flag), its default
// and one line of text.
struct RunnerOptionInfo {
    std::string_view name;
    std::string_view value;
    std::string_view byDefault;
    OptionGroup group;
    std::string_view text;
};

// Every runner option, grouped and in order: the one place for an option's name, default and text.
// The declarations (RunnerOptions, BotOptions, AnalyticsDrillOptions) bind the values and checks.
class RunnerOptionTable {
public:
    static std::span<const RunnerOptionInfo> All();
    static std::string_view Title(OptionGroup group);
    // The entry of an option; throws std::logic_error for a name the table lacks.
    static const RunnerOptionInfo& Named(std::string_view name);

    // Gives every declared option of the command its group and its text from the table, and the command
    // a help that lists the table's groups and options in its order. Throws std::logic_error when an
    // option is declared without an entry, or an entry has no declaration.
    static void Describe(CLI::App& cli);
};

}  // namespace Game
