#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Tools::Ingestion {

struct IngestionOptions {
    int port = 0;                // 0: any free port
    double failRecords = 0.0;    // share of records answered failed
    double failRequests = 0.0;   // share of puts answered 503 or 429
    uint32_t seed = 1;
    std::string recordFile;      // when set, every accepted envelope is appended as one line
    // One region per entry, each pinged on its own port after this many milliseconds.
    std::vector<int> pingDelaysMs{300, 20, 150};
    int batchSize = 10;
    int batchTimeoutMs = 2000;
    int sessionIdleTimeout = 60;
};

struct IngestionSummary {
    int64_t puts = 0;
    int64_t failedPuts = 0;
    int64_t recordsAccepted = 0;
    int64_t recordsFailed = 0;
    int64_t unauthorized = 0;
    std::set<std::string> eventIds;  // event_uuid of every accepted envelope
};

// A local stand-in for the configuration endpoint, the region pings, the identity pool and the
// ingestion stream, on 127.0.0.1. The configuration's regions point at this server.
class IngestionServer {
public:
    explicit IngestionServer(IngestionOptions options);
    ~IngestionServer();
    IngestionServer(const IngestionServer&) = delete;
    IngestionServer& operator=(const IngestionServer&) = delete;

    // Binds every port and returns once all accept connections.
    void Start();
    void Stop();

    std::string Url() const;                      // "http://127.0.0.1:<port>"
    std::string ConfigUrl() const { return Url() + "/config"; }
    static std::string RegionName(size_t index);  // "local-1", ...
    IngestionSummary Summary() const;
    std::string SummaryText() const;
    // Tokens issued so far stop being accepted (the next put is answered 401).
    void ExpireTokens();

private:
    struct PingServer;
    void Routes();

    IngestionOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::vector<std::unique_ptr<PingServer>> pings_;

    mutable std::mutex mutex_;
    std::mt19937 random_;
    std::set<std::string> tokens_;
    int64_t issued_ = 0;
    int64_t sequence_ = 0;
    IngestionSummary summary_;
};

}  // namespace Tools::Ingestion
