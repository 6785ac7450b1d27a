#include "app/RunnerOptionTable.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"

namespace Game {
namespace {

// An option as a listing shows it: its group's title, name, and, where the listing has them, value and
// default.
struct Listed {
    std::string group;
    std::string name;
    std::string value;
    std::string byDefault;
    bool operator==(const Listed&) const = default;
};

void PrintTo(const Listed& listed, std::ostream* out) {
    *out << listed.group << ": " << listed.name << " [" << listed.value << "] default " << listed.byDefault;
}

std::vector<Listed> FromTheTable(bool withValues) {
    std::vector<Listed> listed;
    for (const RunnerOptionInfo& info : RunnerOptionTable::All())
        listed.push_back({std::string(RunnerOptionTable::Title(info.group)), std::string(info.name),
                          withValues ? std::string(info.value) : "",
                          withValues ? std::string(info.byDefault) : ""});
    return listed;
}

std::string Help() {
    CLI::App cli{"runner"};
    RunnerOptions options;
    options.AddTo(cli);
    return cli.help();
}

TEST(RunnerOptionTableTest, HelpListsTheTablesGroupsAndOptionsInItsOrderWithTheirValuesAndDefaults) {
    const std::string help = Help();
    std::vector<Listed> listed;
    std::string group;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, std::regex(R"((\S.*):)")))
            group = match[1];
        else if (std::regex_search(line, match, std::regex(R"(^  (--[a-z-]+))")))
            listed.push_back({group, match[1], "", ""});
    }
    EXPECT_EQ(listed, FromTheTable(false)) << help;
    for (const RunnerOptionInfo& info : RunnerOptionTable::All()) {
        const std::string start =
            "  " + std::string(info.name) + (info.value.empty() ? "" : " " + std::string(info.value));
        EXPECT_NE(help.find(start), std::string::npos) << start;
        EXPECT_NE(help.find("[default: " + std::string(info.byDefault) + "]"), std::string::npos)
            << info.name;
    }
}

TEST(RunnerOptionTableTest, AnOptionOutsideTheTableIsRefusedAtDeclaration) {
    CLI::App cli;
    RunnerOptions options;
    options.AddTo(cli);
    cli.add_flag("--unlisted");
    EXPECT_THROW(RunnerOptionTable::Describe(cli), std::logic_error);
    EXPECT_THROW(RunnerOptionTable::Named("--unlisted"), std::logic_error);
}

}  // namespace
}  // namespace Game
