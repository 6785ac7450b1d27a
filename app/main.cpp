#include <CLI/CLI.hpp>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Hidden-object game, headless runner"};
    CLI11_PARSE(cli, argc, argv);
    Engine::Log::Info("game: nothing to run yet");
    return 0;
}
