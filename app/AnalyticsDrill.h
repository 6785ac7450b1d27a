#pragma once

#include <CLI/CLI.hpp>
#include <sys/types.h>

#include <string>

namespace Game {

// What the analytics options of the game command ask for.
struct AnalyticsDrillOptions {
    bool server = false;       // start the local ingestion server and point the client at it
    int events = 0;            // click events sent once the SDK has started
    static constexpr int kMaxEvents = 100000;
    double failRecords = 0.0;  // passed to the server
    double failRequests = 0.0;
    bool offline = false;  // the device reports no network for the whole run

    // Declares --analytics-server, --analytics-events, --analytics-fail-records,
    // --analytics-fail-requests and --offline.
    void AddTo(CLI::App& cli);
};

// Drives the analytics client from the game command: starts the local ingestion server (one for the
// whole process, whatever the number of launches), sends the requested events through the SDK's
// manager, and at the end of each launch waits (real time, bounded) until the cache is empty. The
// server stops, printing its summary, at the drill's end.
class AnalyticsDrill {
public:
    static constexpr double kDrainSeconds = 30.0;

    explicit AnalyticsDrill(AnalyticsDrillOptions options) : options_(std::move(options)) {}
    ~AnalyticsDrill();
    AnalyticsDrill(const AnalyticsDrill&) = delete;
    AnalyticsDrill& operator=(const AnalyticsDrill&) = delete;

    // Before the SDK starts, at each launch: the reachability, the server (started at the first call)
    // and the settings pointed at it. False (error line) when the server does not start.
    bool Prepare();
    // Once the SDK has started.
    void SendEvents();
    // Before quitting a launch, with the run's frame step.
    void Finish(float step);

private:
    void StopServer();
    bool StartServer();
    // The analytics client's configuration and upload endpoints at the server.
    bool PointSettingsAtServer() const;

    AnalyticsDrillOptions options_;
    pid_t serverPid_ = -1;
    int serverOutput_ = -1;
    std::string configUrl_;
};

}  // namespace Game
