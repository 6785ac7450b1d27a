/*
 * Declares the command line, parses it into the runner's options and hands them to the runner,
 * whose result becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include "app/GameRunner.h"

int main(int argc, char** argv) {
    CLI::App cli{"Hidden-object game, headless runner (--help prints this; docs/running.md explains more)"};
    cli.footer(
        "The run ends at the first of --frames and --seconds reached; without either, one second after the "
        "game "
        "leaves its loading state or shows a blocking popup, and at most after 30 s of game time; with "
        "--drive, "
        "one frame after the drive's summary; with --play-levels, once the scripted player has played its "
        "levels "
        "(with --days, the limits count per launch). It ends as on a device (focus lost, pause, quit) and "
        "exits "
        "with 1 when loading never finished, the scripted player could not play all its levels, a save could "
        "not be written, or --fail-on-error found an error line or an exception.");
    Game::RunnerOptions options;
    options.AddTo(cli);
    // On a parse error or --help this macro prints the message and returns from main, so no runner
    // is built. The options must be registered before it.
    CLI11_PARSE(cli, argc, argv);
    return Game::GameRunner(std::move(options)).Run();
}
