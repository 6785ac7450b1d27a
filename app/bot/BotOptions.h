#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/PurchaseRequest.h"

namespace Game::Bot {

// The scripted player's command line: how many levels it plays and how it plays them.
struct BotOptions {
    // Levels to play, each to a win or a given-up failure; 0: no scripted player.
    int playLevels = 0;
    // The run's one seed; the engine's and the player's generators each take their own derivation.
    std::optional<uint32_t> seed;
    // Chance that a find is preceded by a tap on an empty map spot.
    double errorRate = 0.1;
    // Chance that a find is preceded by a hint press (only while hints are left).
    double hintRate = 0.05;
    // Coin continues bought per level before giving up.
    int maxContinues = 1;
    // The first attempt of this level (the player's level number) is left untouched, but for the touch
    // that starts its countdown, until IdleRule::kPlayFromSecondsLeft are left.
    std::optional<int> idleLevel;
    // Device days the levels are spread over, one launch of the game each; empty: one launch, no day lines.
    std::optional<int> days;
    // Purchases made once each, in order, where a player finds them (--buy).
    std::vector<PurchaseRequest> buys;
    // The player's press on the notification permission popup, and the device dialog's answer.
    bool allowNotifications = true;
    // The stars given on the pre-rating popup (then submitted); empty: the popup is closed.
    std::optional<int> rating;
    // The language picked in the settings' languages popup at the first visit of the menu.
    std::optional<std::string> language;

    bool Plays() const { return playLevels > 0; }
    uint32_t Seed() const { return seed.value_or(0); }
    int Days() const { return days.value_or(1); }
    // The levels of day 0, 1, ...: playLevels / Days() each, the first playLevels % Days() days one more.
    int LevelsOnDay(int day) const;

    // Declares --play-levels, --days, --seed, --error-rate, --hint-rate, --max-continues, --idle-level,
    // --buy, --notification-answer, --rating and --language (--days, --idle-level, --buy, --rating and
    // --language with --play-levels only; --days at most --play-levels; --language one of the game's).
    void AddTo(CLI::App& cli);
};

}  // namespace Game::Bot
