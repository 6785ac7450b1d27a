#include "app/bot/BotOptions.h"

#include <string>

namespace Game::Bot {

void BotOptions::AddTo(CLI::App& cli) {
    cli.add_option("--play-levels", playLevels)->check(CLI::Range(1, 100000));
    cli.add_option("--days", days)->check(CLI::Range(1, 100000))->needs("--play-levels");
    cli.add_option("--seed", seed);
    const CLI::Range share(0.0, 1.0);
    cli.add_option("--error-rate", errorRate)->check(share);
    cli.add_option("--hint-rate", hintRate)->check(share);
    cli.add_option("--max-continues", maxContinues)->check(CLI::Range(0, 1000));
    cli.add_option("--idle-level", idleLevel)->check(CLI::Range(1, 100000))->needs("--play-levels");
    // After the whole line: the two options come in any order.
    cli.parse_complete_callback([this] {
        if (days && *days > playLevels)
            throw CLI::ValidationError("--days", "every day plays a level: at most --play-levels days");
    });
}

int BotOptions::LevelsOnDay(int day) const {
    const int spread = Days();
    return playLevels / spread + (day < playLevels % spread ? 1 : 0);
}

}  // namespace Game::Bot
