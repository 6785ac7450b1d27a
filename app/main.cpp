#include <CLI/CLI.hpp>

#include "app/GameRunner.h"

int main(int argc, char** argv) {
    CLI::App cli{"Hidden-object game, headless runner"};
    Game::RunnerOptions options;
    options.AddTo(cli);
    CLI11_PARSE(cli, argc, argv);
    return Game::GameRunner(std::move(options)).Run();
}
