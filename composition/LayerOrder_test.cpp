// The include directions of the source tree. The game library's folders stand in the layer order of
// cmake/GameLayers.cmake, lowest first; a file includes headers of its own layer and the layers before
// it only, and engine/, sdk/ and analytics/ include no game header. Test code (*_test.cpp and the
// *TestFixture.h, *TestScene.h and testing/ helpers) may include the composition root as well: a test
// builds the real application object around its subject. cmake/LayerAllowList.txt lists the exceptions,
// one "from-file -> included-file  # why" per row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Paths.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives empty text and no error. A missing allow list therefore means
// no rows, and a missing layer list means an empty order, which the first test below catches.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The position in `game` is a layer's rank, so reordering that list changes which includes pass.
// The folders in `base` have no rank among themselves.
struct LayerOrder {
    std::vector<std::string> game;  // lowest first
    std::vector<std::string> base;  // below the game
};

// The folder lists as the build reads them: set(GAME_LAYERS ...) and set(GAME_BASE_FOLDERS ...).
LayerOrder ReadLayerOrder(const fs::path& cmakeFile) {
    const std::string text = ReadText(cmakeFile);
    const auto list = [&](const std::string& variable) {
        std::smatch match;
        // Captures up to the first closing parenthesis, across line breaks: "set(GAME_LAYERS core
        // ui)" gives core and ui. The blank required after the name keeps a longer variable name
        // with the same beginning from matching.
        const std::regex set("\\bset\\(" + variable + "\\s([^)]*)\\)");
        return std::regex_search(text, match, set) ? Words(match[1].str()) : std::vector<std::string>{};
    };
    return {list("GAME_LAYERS"), list("GAME_BASE_FOLDERS")};
}

// Collects faults from both the allow list and the source tree. ReadAllowList must come before
// Run, or its rows excuse nothing. Faults accumulate in the object, so use a new one for each
// scan.
class LayerScan {
public:
    explicit LayerScan(LayerOrder order) : order_(std::move(order)) {}

    // Rows "from-file -> included-file  # why"; a row without its reason is itself a fault.
    void ReadAllowList(const fs::path& file) {
        std::istringstream in(ReadText(file));
        // Both paths must be free of blanks, and at least one visible character must follow the
        // "#" for the row to count as having a reason.
        const std::regex row(R"(^\s*(\S+)\s+->\s+(\S+)\s+#\s*\S.*$)");
        std::string line;
        while (std::getline(in, line)) {
            // Blank lines and lines holding just a comment are no rows, so they raise no fault.
            if (std::regex_match(line, std::regex(R"(^\s*(#.*)?$)"))) continue;
            std::smatch match;
            if (std::regex_match(line, match, row))
                allowed_.emplace(match[1].str(), match[2].str());
            else
                faults_.push_back(file.filename().string() + ": a row without its reason: " + line);
        }
    }

    // Every fault under `root`, one line each: file, line, both layers and the include.
    std::vector<std::string> Run(const fs::path& root) {
        // Remembers which allow-list rows excused an include, so that rows with nothing left to
        // excuse can be reported at the end.
        std::set<std::pair<std::string, std::string>> used;
        for (const std::string& file : Sources(root)) {
            const std::string from = LayerOf(file);
            std::istringstream in(ReadText(root / file));
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                // Matches quoted includes that start their line, so <vector> and an include behind
                // "//" are passed over. The plain text search in the condition below spares most
                // lines the slower regex.
                static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
                std::smatch match;
                if (text.find("include") == std::string::npos || !std::regex_search(text, match, include))
                    continue;
                const std::string included = match[1].str();
                // The included path is judged by its text, as a path from the source root; it is
                // not looked up on disk. A bare "Clock.h" belongs to no layer and passes.
                const std::string fault = FaultOf(file, from, LayerOf(included));
                if (fault.empty()) continue;
                // Looked up after a fault is found, so a row for an include that the order already
                // permits stays unused and is reported below.
                if (allowed_.contains({file, included})) {
                    used.emplace(file, included);
                    continue;
                }
                faults_.push_back(file + ":" + std::to_string(line) + ": " + fault + ": #include \"" +
                                  included + "\"");
            }
        }
        for (const auto& row : allowed_)
            if (!used.contains(row))
                faults_.push_back("allow-list row " + row.first + " -> " + row.second +
                                  " matches no include");
        return faults_;
    }

private:
    // The longest folder of the order that holds `path`, or empty.
    std::string LayerOf(const std::string& path) const {
        // The longest match decides when folders nest: "sdk/binding/Ads.h" lies under both "sdk"
        // and "sdk/binding" and belongs to the second. The added slash keeps "ui" from claiming a
        // path such as "uikit/X.h".
        std::string found;
        for (const auto* folders : {&order_.game, &order_.base})
            for (const std::string& folder : *folders)
                if (path.starts_with(folder + "/") && folder.size() > found.size()) found = folder;
        return found;
    }

    // The rank in the game order, 0 being the lowest; -1 stands for a base folder or no layer at
    // all, which FaultOf relies on.
    int GameIndex(const std::string& layer) const {
        const auto at = std::find(order_.game.begin(), order_.game.end(), layer);
        return at == order_.game.end() ? -1 : static_cast<int>(at - order_.game.begin());
    }

    static bool IsTestCode(const std::string& file) {
        // The file name endings must stand at the end of the path, while a testing/ folder counts
        // at any depth.
        static const std::regex test(R"((_test\.cpp|TestFixture\.h|TestScene\.h)$|(^|/)testing/)");
        return std::regex_search(file, test);
    }

    std::string FaultOf(const std::string& file, const std::string& from, const std::string& to) const {
        // A header outside the listed folders is not judged. `from` is not empty here, because
        // Sources collects files from listed folders alone.
        if (to.empty() || to == from) return {};
        const int fromIndex = GameIndex(from);
        const int toIndex = GameIndex(to);
        // A base folder may include other base folders, but a target with a game rank is a fault.
        if (fromIndex < 0) return toIndex >= 0 ? from + " includes the game folder " + to : std::string();
        // Base targets have rank -1 and pass here too. With core at 0 and gameplay at 2, gameplay
        // including core passes, while core including gameplay goes on to the checks below.
        if (toIndex <= fromIndex) return {};
        // The exception covers the last layer alone; a test that includes a layer in between still
        // fails.
        if (IsTestCode(file) && to == order_.game.back()) return {};
        return from + " includes the higher layer " + to;
    }

    std::vector<std::string> Sources(const fs::path& root) const {
        // The set gives a stable, sorted report and drops duplicates: a file in sdk/binding is met
        // twice, once walking sdk and once walking sdk/binding.
        std::set<std::string> files;
        for (const auto* folders : {&order_.game, &order_.base})
            for (const std::string& folder : *folders) {
                if (!fs::is_directory(root / folder)) continue;
                for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                    const auto extension = entry.path().extension();
                    if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                        files.insert(entry.path().lexically_relative(root).generic_string());
                }
            }
        return {files.begin(), files.end()};
    }

    LayerOrder order_;
    std::set<std::pair<std::string, std::string>> allowed_;
    std::vector<std::string> faults_;
};

fs::path SourceRoot() {
    return Engine::Paths::AssetsPath().parent_path();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(LayerOrderTest, TheOrderIsReadFromTheBuildsList) {
    const LayerOrder order = ReadLayerOrder(SourceRoot() / "cmake/GameLayers.cmake");
    // Stops the test on an empty list, since front() and back() below need an element.
    ASSERT_FALSE(order.game.empty());
    EXPECT_EQ(order.game.front(), "core");
    EXPECT_EQ(order.game.back(), "composition");
    EXPECT_NE(std::find(order.base.begin(), order.base.end(), "engine"), order.base.end());
}

TEST(LayerOrderTest, EveryIncludeFollowsTheLayerOrder) {
    LayerScan scan(ReadLayerOrder(SourceRoot() / "cmake/GameLayers.cmake"));
    scan.ReadAllowList(SourceRoot() / "cmake/LayerAllowList.txt");
    const std::vector<std::string> faults = scan.Run(SourceRoot());
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// A tiny tree: each case writes its files and expects exactly these faults.
class LayerScanTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so cases do not share files, and leftovers of an
        // interrupted run are cleared before use.
        root_ =
            fs::temp_directory_path() /
            ("layer-scan-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
    }

    std::vector<std::string> Scan(const std::string& allowList = {}) const {
        // The order has sdk/binding as a game layer of rank 3 while its parent sdk is a base
        // folder, so the cases can exercise nested folders.
        LayerScan scan({{"core", "ui", "gameplay", "sdk/binding", "composition"}, {"engine", "sdk"}});
        if (!allowList.empty()) {
            Write("allow.txt", allowList);
            scan.ReadAllowList(root_ / "allow.txt");
        }
        return scan.Run(root_);
    }

    fs::path root_;
};

TEST_F(LayerScanTreeTest, AnIncludeOfAHigherLayerFailsWithFileLineAndBothLayers) {
    Write("core/Clock.h", "#pragma once\n\n#include \"core/Time.h\"\n#include \"gameplay/Level.h\"\n");
    Write("core/Time.h", "#pragma once\n");
    Write("gameplay/Level.h", "#pragma once\n#include \"core/Clock.h\"\n#include \"ui/Screen.h\"\n");
    Write("ui/Screen.h", "#pragma once\n#include <vector>\n");
    EXPECT_EQ(Scan(),
              (std::vector<std::string>{
                  "core/Clock.h:4: core includes the higher layer gameplay: #include \"gameplay/Level.h\""}));
}

TEST_F(LayerScanTreeTest, BelowTheGameNoGameFolderIsIncludedButTheBindingIsGame) {
    Write("engine/Loop.h", "#include \"engine/Time.h\"\n#include \"ui/Screen.h\"\n");
    Write("sdk/Client.cpp", "#include \"engine/Loop.h\"\n#include \"sdk/binding/Ads.h\"\n");
    Write("sdk/binding/Ads.h", "#include \"sdk/Client.h\"\n#include \"gameplay/Level.h\"\n");
    EXPECT_EQ(
        Scan(),
        (std::vector<std::string>{
            "engine/Loop.h:2: engine includes the game folder ui: #include \"ui/Screen.h\"",
            "sdk/Client.cpp:2: sdk includes the game folder sdk/binding: #include \"sdk/binding/Ads.h\""}));
}

// The expected faults follow the sorted file names: "." sorts before "_", so Screen.cpp comes
// ahead of Screen_test.cpp. The fixture header raises none.
TEST_F(LayerScanTreeTest, TestCodeMayIncludeTheCompositionRootOnly) {
    Write("ui/Screen_test.cpp", "#include \"composition/App.h\"\n#include \"gameplay/Level.h\"\n");
    Write("ui/ScreenTestFixture.h", "#include \"composition/App.h\"\n");
    Write("ui/Screen.cpp", "#include \"composition/App.h\"\n");
    EXPECT_EQ(
        Scan(),
        (std::vector<std::string>{
            "ui/Screen.cpp:1: ui includes the higher layer composition: #include \"composition/App.h\"",
            "ui/Screen_test.cpp:2: ui includes the higher layer gameplay: #include \"gameplay/Level.h\""}));
}

// Shows the three sources of faults in their order: reading the list, scanning includes, then
// unused rows. The row without a reason is not taken into the list, so its include is reported as
// well.
TEST_F(LayerScanTreeTest, TheAllowListExcusesItsRowsAndFailsOnRowsWithoutAReasonOrAnInclude) {
    Write("core/Clock.h", "#include \"gameplay/Level.h\"\n#include \"ui/Screen.h\"\n");
    const std::vector<std::string> faults = Scan(
        "# why each row stands\n"
        "core/Clock.h -> gameplay/Level.h  # the clock shows the level\n"
        "core/Clock.h -> ui/Screen.h\n"
        "core/Time.h -> ui/Screen.h  # gone\n");
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "allow.txt: a row without its reason: core/Clock.h -> ui/Screen.h",
                          "core/Clock.h:2: core includes the higher layer ui: #include \"ui/Screen.h\"",
                          "allow-list row core/Time.h -> ui/Screen.h matches no include"}));
}

}  // namespace
