// The local ingestion server: prints its configuration url, serves until SIGINT or SIGTERM, then
// prints its summary (with every accepted event id).

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>

#include <unistd.h>

#include "tools/ingestion/IngestionServer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }
}  // namespace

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

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Tools::Ingestion::IngestionServer server(options);
    try {
        server.Start();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cout << "ingestion_server " << server.ConfigUrl() << std::endl;
    while (!stopRequested) pause();
    server.Stop();
    std::cout << "ingestion_server summary: " << server.SummaryText() << std::endl;
    return 0;
}
