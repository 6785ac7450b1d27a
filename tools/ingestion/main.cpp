// The local ingestion server: prints its configuration url, serves until SIGINT or SIGTERM, then
// prints its summary (with every accepted event id).

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>

#include <pthread.h>

#include "tools/ingestion/IngestionServer.h"

int main(int argc, char** argv) {
    Tools::Ingestion::IngestionOptions options;
    CLI::App app{"Local ingestion server for the analytics client"};
    app.add_option("--port", options.port, "Port of the configuration and stream endpoints (0: any free port)");
    app.add_option("--fail-records", options.failRecords, "Share of records answered failed")->check(CLI::Range(0.0, 1.0));
    app.add_option("--fail-requests", options.failRequests, "Share of puts answered 503 or 429")->check(CLI::Range(0.0, 1.0));
    app.add_option("--seed", options.seed, "Seed of the failure draws");
    app.add_option("--record-file", options.recordFile, "Append every accepted envelope to this file");
    app.add_option("--ping-delays", options.pingDelaysMs, "Ping delay of each region in milliseconds")->delimiter(',');
    app.add_option("--batch-timeout-ms", options.batchTimeoutMs, "batchTimeoutMs of the configuration");
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that they inherit the mask and the signal waits
    // for sigwait below however early it comes.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    Tools::Ingestion::IngestionServer server(options);
    try {
        server.Start();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cout << "ingestion_server " << server.ConfigUrl() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    std::cout << "ingestion_server summary: " << server.SummaryText() << std::endl;
    return 0;
}
