/*
 * Runs a local ingestion server as a child process and drives the analytics client against it.
 * Prepare spawns the child, takes the config URL from its first output line and writes it into the
 * SDK settings, so it has to run before the SDK starts. SendEvents pushes click events through the
 * SDK's manager, and Finish holds the launch open until the client is initialized and its cache
 * files are gone, or time runs out. The process id and the pipe's read end last from one launch to
 * the next, until StopServer releases them.
 */
#include "app/AnalyticsDrill.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "analytics/core/Pondmetrics.h"
#include "analytics/events/data/UserData.h"
#include "analytics/manager/PondmetricsManager.h"
#include "app/OptionRange.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/core/DaduzidozURE.h"

extern char** environ;

namespace Game {

namespace {

namespace Sdk = Kelmwick::DaduzidozURE::Core;
using Client = Kelmwick::Pondmetrics::Core::Pondmetrics;

// The server program beside the game's build: GAME_INGESTION_SERVER, else tools/ingestion/ of the
// build folder that holds this executable.
std::filesystem::path ServerProgram() {
    // A variable set to empty text counts as not set.
    if (const char* path = std::getenv("GAME_INGESTION_SERVER"); path && *path) return path;
    std::error_code ec;
    // From build/app/game the two parent steps give build, hence
    // build/tools/ingestion/ingestion_server. If the link cannot be read, nothing is thrown: self
    // is empty and the result is a relative path.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "tools" / "ingestion" / "ingestion_server";
}

// One line of the child's output (without the line break); empty at its end.
std::string ReadLine(int fd) {
    std::string line;
    // Reading one byte at a time takes nothing past the line break, so the next call starts at the
    // next line. A read error ends the line just as the end of the output does.
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
}

}  // namespace

void AnalyticsDrillOptions::AddTo(CLI::App& cli) {
    cli.add_flag("--analytics-server", server);
    cli.add_option("--analytics-events", events)->transform(OptionRange::Whole(0, kMaxEvents));
    cli.add_option("--analytics-fail-records", failRecords)
        ->transform(OptionRange::Decimal(0.0, 1.0, "a share"));
    cli.add_option("--analytics-fail-requests", failRequests)
        ->transform(OptionRange::Decimal(0.0, 1.0, "a share"));
    cli.add_flag("--offline", offline);
}

AnalyticsDrill::~AnalyticsDrill() { StopServer(); }

bool AnalyticsDrill::Prepare() {
    // Stands before the early return, so --offline works without --analytics-server too.
    if (options_.offline) Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
    if (!options_.server) return true;
    // A running child is kept for later launches, while the settings are written again at each
    // call.
    if (serverPid_ < 0 && !StartServer()) return false;
    return PointSettingsAtServer();
}

bool AnalyticsDrill::StartServer() {
    const std::string program = ServerProgram().string();
    const std::string failRecords = fmt::format("{}", options_.failRecords);
    const std::string failRequests = fmt::format("{}", options_.failRequests);
    std::vector<std::string> args{program, "--fail-records", failRecords, "--fail-requests", failRequests};
    // These pointers lead into the strings of args, which must stay alive and unchanged until the
    // spawn; the null entry marks the end of the list.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end. The parent closes its own copy
    // after the spawn: with that one open, ReadLine would never see the output end and StopServer
    // would hang.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The error number is the return value, not errno, which is why strerror gets it below.
    const int error = posix_spawn(&serverPid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    serverOutput_ = pipeFds[0];
    if (error != 0) {
        // After a failed spawn the id is unspecified; -1 keeps StopServer from signalling it.
        serverPid_ = -1;
        Engine::Log::Error(fmt::format("The ingestion server '{}' could not start: {}", program, std::strerror(error)));
        return false;
    }
    // "ingestion_server <config url>"
    const std::string line = ReadLine(serverOutput_);
    // The read above blocks until the child has written its line or closed its output, so it also
    // waits for the server to come up. A child that dies at once gives an empty line, refused
    // below for having no space.
    const size_t space = line.find(' ');
    if (space == std::string::npos || !line.starts_with("ingestion_server http://")) {
        Engine::Log::Error("The ingestion server did not start: " + line);
        StopServer();
        return false;
    }
    // The word before the space has 16 characters, so the URL starts at position 17.
    configUrl_ = line.substr(space + 1);
    Engine::Log::Info("Analytics ingestion server at " + configUrl_.substr(0, configUrl_.rfind("/config")));
    return true;
}

bool AnalyticsDrill::PointSettingsAtServer() const {
    auto settings = Sdk::DaduzidozURE::Settings();
    if (!settings) return false;
    // Cuts the last "/config" and what follows it; a URL without it stays whole, because substr
    // then takes everything.
    const std::string base = configUrl_.substr(0, configUrl_.rfind("/config"));
    settings->PondmetricsConfigUrl = configUrl_;
    settings->PondmetricsDevConfigUrl = configUrl_;
    // The keys local-1 to local-3 all lead to the one server.
    for (int i = 1; i <= 3; ++i) settings->PondmetricsRegionEndpoints[fmt::format("local-{}", i)] = base;
    return true;
}

void AnalyticsDrill::SendEvents() {
    auto* manager = Sdk::DaduzidozURE::Pondmetrics();
    if (manager == nullptr || options_.events <= 0) return;
    manager->SetUserData(std::make_shared<Sdk::Pondmetrics::Events::Data::HyperCasualUserData>(1),
                         std::make_shared<Sdk::Pondmetrics::Events::Data::HyperCasualLiteUserData>(1));
    // Three events click button_0, button_1 and button_2.
    for (int i = 0; i < options_.events; ++i) manager->SendClickEvent("drill", fmt::format("button_{}", i));
    Engine::Log::Info(fmt::format("Sent {} analytics events", options_.events));
}

void AnalyticsDrill::Finish(float step) {
    if (!options_.server || Client::Instance() == nullptr) return;
    // A fast headless run can end before the configuration arrived: frames go on, at real-time
    // pace, until the client has its answer.
    const auto start = std::chrono::steady_clock::now();
    // None counts as waiting too; with another status, such as a failure, the loop ends at once.
    while (Client::Status() == Kelmwick::Pondmetrics::Core::InitializationStatus::InProgress ||
           Client::Status() == Kelmwick::Pondmetrics::Core::InitializationStatus::None) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kDrainSeconds)) break;
        Engine::FrameLoop::Step(step);
        // A step of 0.02 gives at most 50 frames per second of real time.
        std::this_thread::sleep_for(std::chrono::duration<double>(step));
    }
    if (Client::Initialized()) {
        // The second wait has a limit of its own, so with 30 seconds each the two can take about a
        // minute. It is skipped when the client did not initialize.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kDrainSeconds);
        // No frame is stepped in this loop, so the emptying of the cache must not depend on the
        // frame loop.
        while (!Client::Instance()->Cacher().CachedFiles().empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Engine::Log::Info(fmt::format("Analytics cache files left at exit: {}",
                                      Client::Instance()->Cacher().CachedFiles().size()));
    }
}

void AnalyticsDrill::StopServer() {
    // The test matters: kill with -1 would signal every process the user may signal. The output is
    // read to its end before waitpid, since a child blocked on a full pipe would never exit.
    if (serverPid_ > 0) {
        ::kill(serverPid_, SIGTERM);
        // The summary, then the end of its output.
        for (std::string line = ReadLine(serverOutput_); !line.empty(); line = ReadLine(serverOutput_))
            std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
        ::waitpid(serverPid_, nullptr, 0);
        // With both members back at -1 a second call does nothing, as when the destructor follows
        // a failed start.
        serverPid_ = -1;
    }
    // Outside the branch, because a failed spawn leaves the pipe open without a child.
    if (serverOutput_ >= 0) ::close(serverOutput_);
    serverOutput_ = -1;
}

}  // namespace Game
