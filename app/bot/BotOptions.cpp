/*
 * Declares the scripted player's command line options on a CLI11 app and splits the levels over
 * the days. Each value is checked as it is read, while the limit that ties two options together is
 * checked once the line is complete. The app keeps references to the fields and to this object, so
 * the object must stay where it is until parsing is over.
 */
#include "app/bot/BotOptions.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/OptionRange.h"
#include "app/bot/LanguagePick.h"

namespace Game::Bot {

namespace {

constexpr int kMaxLevels = 100000;

}  // namespace

void BotOptions::AddTo(CLI::App& cli) {
    cli.add_option("--play-levels", playLevels)->transform(OptionRange::Whole(1, kMaxLevels));
    cli.add_option("--days", days)->transform(OptionRange::Whole(1, kMaxLevels))->needs("--play-levels");
    cli.add_option("--seed", seed)->transform(OptionRange::Whole(0, UINT32_MAX));
    cli.add_option("--error-rate", errorRate)->transform(OptionRange::Decimal(0.0, 1.0, "a chance"));
    cli.add_option("--hint-rate", hintRate)->transform(OptionRange::Decimal(0.0, 1.0, "a chance"));
    cli.add_option("--max-continues", maxContinues)->transform(OptionRange::Whole(0, 1000));
    cli.add_option("--idle-level", idleLevel)
        ->transform(OptionRange::Whole(1, kMaxLevels))
        ->needs("--play-levels");
    cli.add_option_function<std::string>("--buy",
                                         [this](const std::string& text) {
                                             try {
                                                 buys = PurchaseRequest::ParseList(text);
                                             } catch (const std::invalid_argument& error) {
                                                 // Passed on as CLI11's own error, so a bad purchase
                                                 // list is refused like any other bad value.
                                                 throw CLI::ValidationError("--buy", error.what());
                                             }
                                         })
        ->needs("--play-levels");
    // The match is exact, case included. Unlike its neighbours, this option is accepted without
    // --play-levels.
    cli.add_option_function<std::string>("--notification-answer", [this](const std::string& text) {
        if (text != "allow" && text != "deny")
            throw CLI::ValidationError("--notification-answer", "'" + text + "' is not allow or deny");
        allowNotifications = text == "allow";
    });
    cli.add_option("--rating", rating)->transform(OptionRange::Whole(1, 5))->needs("--play-levels");
    cli.add_option_function<std::string>(
           "--language",
           [this](const std::string& code) {
               // Loaded when the option is given, not when it is declared. If the list cannot be
               // read it is empty, and every code is refused.
               const std::vector<std::string> codes = LanguagePick::LanguageCodes();
               if (std::ranges::find(codes, code) == codes.end())
                   throw CLI::ValidationError("--language",
                                              fmt::format("'{}' is not one of the game's languages: {}", code,
                                                          fmt::join(codes, ", ")));
               language = code;
           })
        ->needs("--play-levels");
    // After the whole line: the two options come in any order.
    cli.parse_complete_callback([this] {
        if (days && *days > playLevels)
            throw CLI::ValidationError("--days", "every day plays a level: at most --play-levels days");
    });
}

int BotOptions::LevelsOnDay(int day) const {
    const int spread = Days();
    // Days count from 0. With 7 levels over 3 days, 7 / 3 is 2 and the remainder 1 goes to day 0:
    // 3, 2, 2. The days always add up to playLevels.
    return playLevels / spread + (day < playLevels % spread ? 1 : 0);
}

}  // namespace Game::Bot
