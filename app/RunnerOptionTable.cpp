/*
 * Keeps one constant table of the runner's command-line options and makes the CLI11 parser build
 * its help from it. Describe takes a parser whose options are already declared, copies each one's
 * text and group from the table, throws when parser and table disagree, and installs TableHelp
 * last. When help is asked for, TableHelp walks the groups and the table again and gets each
 * option's value form through Named. Nothing here parses a value or changes the table; the only
 * state that changes is the parser handed to Describe.
 */
#include "app/RunnerOptionTable.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Game {

namespace {

using enum OptionGroup;

// Each entry gives the option's name, its value form, its default in words, its group and its help
// text. The name carries its dashes and must match the declared option exactly, as Named and
// Describe look it up by that text. An empty value form, as for --offline, prints nothing after
// the name. Ranges and defaults are only words here, so a change to the real ones needs the same
// change in the entry. Adjacent literals join without a space, so a piece that breaks between
// words has to carry the space itself.
constexpr std::array kOptions{
    RunnerOptionInfo{"--frames", "N", "none", RunLength,
                     "Frames to run, 0 to 10000000; with --seconds the first limit reached ends the run"},
    RunnerOptionInfo{"--seconds", "S", "none", RunLength, "Seconds of game time to run, 0 to 86400"},
    RunnerOptionInfo{"--step", "S", "1/60", RunLength, "The fixed frame step in seconds, 0.001 to 1"},
    RunnerOptionInfo{
        "--fail-on-error", "", "off", RunLength,
        "At the end \"Log check: E error lines, X exceptions\"; the exit code is 1 unless both are 0"},

    RunnerOptionInfo{
        "--data-dir", "DIR", "$GAME_DATA_DIR, else ~/.local/share/hidden-object-game", DataAndRemoteValues,
        "The persistent data folder (saves, preferences, caches), used by one game process at a time"},
    RunnerOptionInfo{
        "--now", "YYYY-MM-DDTHH:MM:SS", "the system clock", DataAndRemoteValues,
        "The device's local date and time at start (TZ; UTC where unset); the clock then moves with "
        "game time"},
    RunnerOptionInfo{"--remote-values", "FILE", "the settings' remote source", DataAndRemoteValues,
                     "A JSON object of remote keys and values that replaces the settings' remote source"},
    RunnerOptionInfo{"--offline", "", "off", DataAndRemoteValues,
                     "No network for the run: remote values are not fetched, analytics events stay cached"},
    RunnerOptionInfo{"--addressable-latency-ms", "MS", "0", DataAndRemoteValues,
                     "Milliseconds, at most 60000, before the downloadable level artwork answers"},

    RunnerOptionInfo{
        "--play-levels", "N", "none", ScriptedPlayer,
        "Levels the scripted player plays by touch (not with --drive), a line each, answering popups from "
        "their declared buttons; home after the last, it waits for the menu to settle, then writes its last "
        "line"},
    RunnerOptionInfo{"--days", "N", "1", ScriptedPlayer,
                     "With --play-levels, at most N: device days the levels spread over, one launch a day"},
    RunnerOptionInfo{"--seed", "S", "0", ScriptedPlayer,
                     "The run's one seed: the game's, the player's and the simulated ad network's draws"},
    RunnerOptionInfo{"--error-rate", "P", "0.1", ScriptedPlayer,
                     "Chance from 0 to 1 of a tap on an object-free map spot before a find"},
    RunnerOptionInfo{"--hint-rate", "P", "0.05", ScriptedPlayer,
                     "Chance from 0 to 1 of a hint press before a find while hints are left"},
    RunnerOptionInfo{"--max-continues", "N", "1", ScriptedPlayer,
                     "Coin continues, 0 to 1000, the player buys per level before giving up"},
    RunnerOptionInfo{"--idle-level", "L", "none", ScriptedPlayer,
                     "With --play-levels: level L's first attempt is left untouched until 12 s are left"},
    RunnerOptionInfo{
        "--buy", "LIST", "none", ScriptedPlayer,
        "With --play-levels, comma-separated, once each in order: store:ID (the store popup from "
        "the gold counter at the next menu visit, the card's price), no_ads:ID (the no-ads popup "
        "from the banner strip in the next level with a banner), limited_offer (its popup's buy)"},
    RunnerOptionInfo{"--notification-answer", "ANSWER", "allow", ScriptedPlayer,
                     "allow or deny: the player's press on the notification permission popup and the "
                     "device dialog's answer"},
    RunnerOptionInfo{"--rating", "N", "none", ScriptedPlayer,
                     "With --play-levels: 1 to 5 stars given and submitted on the pre-rating popup; "
                     "without it the player closes the popup"},
    RunnerOptionInfo{
        "--language", "CODE", "none", ScriptedPlayer,
        "With --play-levels: at the first menu visit the player opens the settings, then the "
        "languages, and picks CODE (one of the game's languages, e.g. fr; another is refused with the list)"},

    RunnerOptionInfo{
        "--drive", "LIST", "none", LevelDrive,
        "Comma-separated actions (start, next, retry, continue, home, fail, touch, find:N, find-all, "
        "mistake:N, wait:S, click:NAME, tap:X,Y, swipe:DX, open:SCREEN, dump, kill) played once the game has "
        "settled, then a summary (not with --play-levels)"},

    RunnerOptionInfo{"--ui-dump", "[=all]", "off", ScreensAndDumps,
                     "At the end the active interface tree (=all: every object), then the screens' state"},
    RunnerOptionInfo{"--force-popup", "ID", "none", ScreensAndDumps,
                     "A screen id (e.g. DailyRewardPopup) whose popup is forced on every entry to the menu"},
    RunnerOptionInfo{
        "--claim-reward", "TYPE:N", "none", ScreensAndDumps,
        "hint:N, rocket:N or unlimited_live:N (minutes), N 1 to 100000: granted at the first menu visit"},
    RunnerOptionInfo{"--grant-chest", "TYPE[:N]", "none", ScreensAndDumps,
                     "N (1 to 20, default 1) chests of small, medium, large, level or star, granted and "
                     "announced at the first menu visit"},
    RunnerOptionInfo{"--reward-popup", "LIST", "none", ScreensAndDumps,
                     "gold:N, hint:N, rocket:N (N 1 to 100000), comma-separated, at most 9: granted at the "
                     "first menu visit and shown in the reward popup"},
    RunnerOptionInfo{"--reward-log", "", "off", ScreensAndDumps,
                     "A line per reward queued for the menu's reward run, group start and end, run end, "
                     "each starting with \"Reward: \"; a \"Chest: \" line per chest saved, opened, claimed"},
    RunnerOptionInfo{"--audio-log", "", "off", ScreensAndDumps,
                     "At the end a line per sound the run started (frame, source, clip, volume, mute)"},
    RunnerOptionInfo{"--log-level", "LEVEL", "the SDK settings' level", ScreensAndDumps,
                     "None, Error, Warning, Info or Debug: the SDK's and the analytics client's level"},

    RunnerOptionInfo{"--ad-log", "", "off", Ads,
                     "A line per ad event, network load and game ad request, each starting with \"Ad: \""},
    RunnerOptionInfo{"--ad-fill-rate", "P", "the settings asset's (0.9)", Ads,
                     "The simulated ad network's fill rate from 0 to 1, for every format and unit"},
    RunnerOptionInfo{"--ad-outcome", "OUTCOME", "the settings asset's (watched)", Ads,
                     "How every shown ad ends: watched, closed_early, no_fill or display_failed"},
    RunnerOptionInfo{"--owns-no-ads", "", "off", Ads,
                     "The simulated store's account owns remove_ads at its start: restored, no banner, no "
                     "interstitial, rewarded ads only"},

    RunnerOptionInfo{"--store-log", "", "off", Store,
                     "A line per simulated store call and answer, SDK purchase event and game purchase "
                     "signal and grant, each starting with \"Store: \""},
    RunnerOptionInfo{"--purchase-outcome", "OUTCOME", "the settings asset's (completed)", Store,
                     "How every purchase ends: completed, cancelled, declined, unavailable, duplicate or "
                     "deferred"},

    RunnerOptionInfo{"--notifications-log", "", "off", DeviceServices,
                     "A line per local notification scheduled, refused, cancelled, delivered or opened, per "
                     "permission answer and push token (masked), each starting with \"Notification: \""},
    RunnerOptionInfo{"--cloud-dir", "DIR", "none: no game services", DeviceServices,
                     "The game services are available and keep their saved games in DIR (a second device "
                     "naming the same DIR restores them)"},
    RunnerOptionInfo{"--device-id", "ID", "headless-device-0001", DeviceServices,
                     "The device's id as the game services see it (a saved game's owner), 1 to 100 printable "
                     "characters without spaces"},

    RunnerOptionInfo{"--analytics-server", "", "off", Analytics,
                     "Starts the local ingestion server and uploads to it; its summary is printed at exit"},
    RunnerOptionInfo{"--events-log", "", "off", Analytics,
                     "A line per call a simulated analytics, attribution or crash service received and per "
                     "event the analytics client cached, each starting with \"Events: \""},
    RunnerOptionInfo{"--install-campaign", "NAME", "organic", Analytics,
                     "The simulated attribution service answers a non-organic install of campaign NAME "
                     "(media source simulated_network; the segment after a \"|\")"},
    RunnerOptionInfo{"--deep-link-referrer", "ID", "none", Analytics,
                     "A direct deep link at start with deep_link_sub10=ID: the session logs in as referred "
                     "by ID"},
    RunnerOptionInfo{"--analytics-events", "N", "0", Analytics,
                     "Click events, 0 to 100000, sent through the analytics client once loading finished"},
    RunnerOptionInfo{"--analytics-fail-records", "P", "0", Analytics,
                     "Share from 0 to 1 of records the local server answers failed"},
    RunnerOptionInfo{"--analytics-fail-requests", "P", "0", Analytics,
                     "Share from 0 to 1 of puts the local server answers 503 or 429"},
};

// The order of the sections in the help. A new group has to be added here as well as to Title:
// Describe compares options, not groups, so the options of a group left out of this list would
// still parse but would vanish from the help without an error.
constexpr std::array kGroups{RunLength, DataAndRemoteValues, ScriptedPlayer, LevelDrive, ScreensAndDumps, Ads,
                             Store,     DeviceServices,      Analytics};

// The default is appended as text and sets nothing in the parser: --seconds ends in "Seconds of
// game time to run, 0 to 86400 [default: none]".
std::string HelpText(const RunnerOptionInfo& info) {
    return std::string(info.text) + " [default: " + std::string(info.byDefault) + "]";
}

// CLI11's help with the groups and their options in the table's order, and each value in its table form.
class TableHelp : public CLI::Formatter {
public:
    // Room for the longest name and value.
    TableHelp() { column_width(34); }

    // Builds the page from the table instead of from the parser's own option list, so an option
    // without an entry, such as the help flag, gets no line. Positionals and subcommands, which
    // CLI11's own version would add, are not written either.
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
        // Only the normal page is laid out by the table; the other modes keep CLI11's layout.
        if (mode != CLI::AppFormatMode::Normal) return CLI::Formatter::make_help(app, std::move(name), mode);
        std::string out = make_description(app) + make_usage(app, std::move(name));
        for (const OptionGroup group : kGroups) {
            std::vector<const CLI::Option*> options;
            // Filtering the whole table for each group keeps the table's order within a section,
            // even if a group's entries do not stand together. get_option throws on an unknown
            // name, but Describe has found every table name in the parser before it installs this
            // formatter.
            for (const RunnerOptionInfo& info : kOptions)
                if (info.group == group) options.push_back(app->get_option(std::string(info.name)));
            // The false marks these as named options, not positionals. CLI11 then writes each
            // one's line and calls make_option_opts for the part after the name.
            out += make_group(std::string(RunnerOptionTable::Title(group)), false, options);
        }
        return out + "\n" + make_footer(app);
    }

    // Replaces what CLI11 would print after an option's name (type, default, required mark and the
    // like) with the table's value form. The leading space is needed because CLI11 appends this
    // text directly to the name: "--frames" and " N" give "--frames N", while a flag such as
    // --offline stays bare.
    std::string make_option_opts(const CLI::Option* option) const override {
        const std::string_view value = RunnerOptionTable::Named(option->get_name()).value;
        return value.empty() ? std::string() : " " + std::string(value);
    }
};

}  // namespace

// The span owns nothing; it points into the constant table, which lives as long as the program, so
// callers may keep it.
std::span<const RunnerOptionInfo> RunnerOptionTable::All() {
    return kOptions;
}

// The same title serves as the section heading in make_help and as the CLI11 group name set by
// Describe.
std::string_view RunnerOptionTable::Title(OptionGroup group) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a group added without a title.
    switch (group) {
        case RunLength:
            return "Run length";
        case DataAndRemoteValues:
            return "Data and remote values";
        case ScriptedPlayer:
            return "The scripted player";
        case LevelDrive:
            return "The level drive";
        case ScreensAndDumps:
            return "Screens and dumps";
        case Ads:
            return "Ads";
        case Store:
            return "Store";
        case DeviceServices:
            return "Device services";
        case Analytics:
            return "Analytics";
    }
    // Reached only by a value that no case handles. CLI11 treats an option with an empty group
    // name as hidden.
    return "";
}

// Finds an entry by exact text, dashes included: "--frames" is found, "frames" throws. The first
// match wins, so a second entry with the same name would never be returned. The reference stays
// valid for the whole run.
const RunnerOptionInfo& RunnerOptionTable::Named(std::string_view name) {
    for (const RunnerOptionInfo& info : kOptions)
        if (info.name == name) return info;
    // A logic_error, as a missing entry is a mistake in the program and not in what the user
    // typed.
    throw std::logic_error("The runner option " + std::string(name) + " is not in the option table");
}

// Call this after the last option is declared. The first loop proves that each declared option has
// an entry, the second that each entry has a declared option; an option in the table but declared
// later would make the second loop throw. A throw in either loop leaves the parser with its
// previous formatter, though some options may already have their new text.
void RunnerOptionTable::Describe(CLI::App& cli) {
    for (CLI::Option* option : cli.get_options()) {
        // The help flag has no entry, so Named would throw for it.
        if (option == cli.get_help_ptr()) continue;
        // get_name returns the first long name of an option that has several, so that is the one
        // the table must use.
        const RunnerOptionInfo& info = Named(option->get_name());
        option->description(HelpText(info))->group(std::string(Title(info.group)));
    }
    // The lookup that returns null is used so that the failure names the table as the side to
    // compare, instead of raising CLI11's own error.
    for (const RunnerOptionInfo& info : kOptions)
        if (cli.get_option_no_throw(std::string(info.name)) == nullptr)
            throw std::logic_error("The option table's " + std::string(info.name) + " is not declared");
    // Installed only once both checks have passed, since TableHelp looks up every table name in
    // the parser. The parser shares ownership, so the formatter outlives this call.
    cli.formatter(std::make_shared<TableHelp>());
}

}  // namespace Game
