/*
 * Holds the option table, the help the command prints and the README's tables against each other.
 * Help and README are each read back into a list of the same record and compared as a whole with
 * the list made from the table, so a missing, extra, moved or regrouped option fails one
 * comparison. Another test makes sure that a name outside the table raises.
 */
#include "app/RunnerOptionTable.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "engine/io/Paths.h"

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

// GoogleTest finds this function by its name and argument type and uses it to print the records
// when two lists differ.
void PrintTo(const Listed& listed, std::ostream* out) {
    *out << listed.group << ": " << listed.name << " [" << listed.value << "] default " << listed.byDefault;
}

// Without values both fields stay empty, to match a list read from the help, which fills in only
// group and name.
std::vector<Listed> FromTheTable(bool withValues) {
    std::vector<Listed> listed;
    for (const RunnerOptionInfo& info : RunnerOptionTable::All())
        listed.push_back({std::string(RunnerOptionTable::Title(info.group)), std::string(info.name),
                          withValues ? std::string(info.value) : "",
                          withValues ? std::string(info.byDefault) : ""});
    return listed;
}

// Uses the runner's real declarations; AddTo also installs the table's formatter, so Describe
// needs no call here.
std::string Help() {
    CLI::App cli{"runner"};
    RunnerOptions options;
    options.AddTo(cli);
    return cli.help();
}

// The cells of a Markdown table row, "\|" kept as a pipe inside a cell.
std::vector<std::string> Cells(const std::string& row) {
    // Reading starts at index 1, past the opening pipe, and every bare pipe opens a new cell: "| a
    // | b |" gives " a ", " b " and an empty third cell, which is dropped.
    std::vector<std::string> cells(1);
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cells.back() += '|';
            ++i;
        } else if (row[i] == '|') {
            cells.emplace_back();
        } else {
            cells.back() += row[i];
        }
    }
    cells.pop_back();  // after the closing pipe
    // Removes the spaces at both ends and every backtick, wherever it stands in the cell.
    for (std::string& cell : cells) cell = std::regex_replace(cell, std::regex(R"(^\s+|\s+$|`)"), "");
    return cells;
}

TEST(RunnerOptionTableTest, HelpListsTheTablesGroupsAndOptionsInItsOrderWithTheirValuesAndDefaults) {
    const std::string help = Help();
    std::vector<Listed> listed;
    std::string group;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        // A line without indent that ends in a colon is a group's title; two spaces and then
        // dashes begin an option. Text lines indented further match neither.
        if (std::regex_match(line, match, std::regex(R"((\S.*):)")))
            group = match[1];
        else if (std::regex_search(line, match, std::regex(R"(^  (--[a-z-]+))")))
            listed.push_back({group, match[1], "", ""});
    }
    EXPECT_EQ(listed, FromTheTable(false)) << help;
    for (const RunnerOptionInfo& info : RunnerOptionTable::All()) {
        // For --seed the help has to contain "  --seed S", for a flag just the indented name.
        const std::string start =
            "  " + std::string(info.name) + (info.value.empty() ? "" : " " + std::string(info.value));
        EXPECT_NE(help.find(start), std::string::npos) << start;
        EXPECT_NE(help.find("[default: " + std::string(info.byDefault) + "]"), std::string::npos)
            << info.name;
    }
}

// The README's option tables: a heading per group, a row per option with its value, default and the
// table's text (a link to the longer explanation may follow).
TEST(RunnerOptionTableTest, TheReadmeListsTheSameOptionsInTheSameGroupsAndOrderAsHelp) {
    std::ifstream readme(Engine::Paths::AssetsPath().parent_path() / "README.md");
    ASSERT_TRUE(readme) << "README.md";
    std::vector<Listed> listed;
    std::string group;
    bool inOptions = false;
    for (std::string line; std::getline(readme, line);) {
        // Each second-level heading turns the section on or off, so tables elsewhere are ignored.
        // A "### " heading does not match, as its third character is no space.
        if (line.starts_with("## ")) inOptions = line == "## Options";
        if (!inOptions) continue;
        if (line.starts_with("### ")) group = line.substr(4);
        if (!line.starts_with("| `--")) continue;
        const std::vector<std::string> cells = Cells(line);
        // Stops the test at a malformed row, because the cells are read by index below.
        ASSERT_EQ(cells.size(), 4u) << line;
        listed.push_back({group, cells[0], cells[1], cells[2]});
        const std::string text(RunnerOptionTable::Named(cells[0]).text);
        EXPECT_TRUE(cells[3].starts_with(text)) << cells[3] << "\n  is not the table's: " << text;
    }
    // The README writes "-" where a flag has no value; the table has an empty text there.
    for (Listed& option : listed)
        if (option.value == "-") option.value.clear();
    EXPECT_EQ(listed, FromTheTable(true));
}

TEST(RunnerOptionTableTest, AnOptionOutsideTheTableIsRefusedAtDeclaration) {
    CLI::App cli;
    RunnerOptions options;
    options.AddTo(cli);
    // AddTo has already passed Describe once, so this flag is the one cause left for the throw.
    cli.add_flag("--unlisted");
    EXPECT_THROW(RunnerOptionTable::Describe(cli), std::logic_error);
    EXPECT_THROW(RunnerOptionTable::Named("--unlisted"), std::logic_error);
}

}  // namespace
}  // namespace Game
