#include "tools/ingestion/IngestionServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"

namespace Tools::Ingestion {

namespace {

std::string RegionPool(size_t index) { return "pool-" + std::to_string(index + 1); }
constexpr const char* kStream = "events";

// Binds to the wanted port, or to a free one if it is 0, and serves on a new thread. That thread
// keeps a reference to the server, which must therefore stay at its address until the thread is
// joined.
std::thread Listen(httplib::Server& server, int& port, int wanted) {
    server.set_tcp_nodelay(true);  // a kept-alive put otherwise waits for the peer's delayed ack
    server.set_keep_alive_max_count(100000);
    // A stop waits until every kept-alive connection has been idle this long: a second, not five, so
    // that the game's exit does not wait on the connection its client still holds.
    server.set_keep_alive_timeout(1);
    // Either way of binding leaves -1 in port on failure, so one check covers both, and it throws
    // before a thread exists.
    port = wanted == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", wanted) ? wanted : -1);
    if (port <= 0) throw std::runtime_error("ingestion server: cannot bind 127.0.0.1:" + std::to_string(wanted));
    // Listen returns only once the server is running, so the caller can connect or stop it at
    // once.
    std::thread thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return thread;
}

}  // namespace

// Start holds this through a unique_ptr, so the server keeps its address when the pointer moves
// into pings_.
struct IngestionServer::PingServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

// The seed is read from the options_ member, as the parameter has been moved from by then;
// options_ must be declared before random_.
IngestionServer::IngestionServer(IngestionOptions options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()), random_(options_.seed) {}

// Destroying a joinable std::thread ends the program, so the threads are joined here even if Stop
// was not called or Start threw partway.
IngestionServer::~IngestionServer() { Stop(); }

std::string IngestionServer::RegionName(size_t index) { return "local-" + std::to_string(index + 1); }

std::string IngestionServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

// The ping servers come up before the main one because /config reports their ports.
void IngestionServer::Start() {
    Routes();
    for (const int delay : options_.pingDelaysMs) {
        auto ping = std::make_unique<PingServer>();
        // The delay is captured by value, since the handler outlives the loop variable.
        ping->server.Get("/ping", [delay](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            response.set_content("pong", "text/plain");
        });
        ping->thread = Listen(ping->server, ping->port, 0);
        pings_.push_back(std::move(ping));
    }
    thread_ = Listen(*server_, port_, options_.port);
}

// Each server is stopped before its thread is joined; the other way round, the join would wait on
// a thread still listening. A second call finds nothing left to join.
void IngestionServer::Stop() {
    for (auto& ping : pings_) {
        ping->server.stop();
        if (ping->thread.joinable()) ping->thread.join();
    }
    pings_.clear();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

// Puts with earlier tokens get a 401 from now on, until the client fetches a new one. The issue
// counter runs on, so no token text comes back.
void IngestionServer::ExpireTokens() {
    const std::lock_guard lock(mutex_);
    tokens_.clear();
}

// The handlers run on httplib's worker threads and may overlap, which is why those touching shared
// state take the mutex.
void IngestionServer::Routes() {
    server_->Get("/config", [this](const httplib::Request& request, httplib::Response& response) {
        Engine::Json regions = Engine::Json::array();
        for (size_t i = 0; i < pings_.size(); ++i)
            regions.push_back({{"cloudPing", "127.0.0.1:" + std::to_string(pings_[i]->port)},
                               {"region", RegionName(i)},
                               {"poolId", RegionPool(i)},
                               {"streamName", kStream}});
        const Engine::Json config{{"status", "ok"},
                                  {"defaultRegion", RegionName(0)},
                                  {"regions", regions},
                                  {"requestIp", request.remote_addr},
                                  {"config",
                                   {{"sessionIdleTimeout", options_.sessionIdleTimeout},
                                    {"batchSize", options_.batchSize},
                                    {"batchTimeoutMs", options_.batchTimeoutMs}}}};
        response.set_content(Engine::ToJsonText(config), "application/json");
    });

    server_->Post(R"(/identity/(.+)/credentials)", [this](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        const std::string token = "token-" + std::to_string(++issued_) + "-" + std::to_string(random_());
        tokens_.insert(token);
        response.set_content(Engine::ToJsonText(Engine::Json{{"token", token}}), "application/json");
    });

    server_->Post(R"(/streams/([^/]+)/records)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        // Counts every put, including those turned away below.
        ++summary_.puts;
        const std::string auth = request.get_header_value("Authorization");
        // "Bearer " is 7 characters long, and the prefix test comes first, so substr stays within
        // the header.
        if (!auth.starts_with("Bearer ") || !tokens_.contains(auth.substr(7))) {
            ++summary_.unauthorized;
            response.status = 401;
            return;
        }
        std::uniform_real_distribution<double> share(0.0, 1.0);
        // The share lies in [0, 1), so a rate of 0 never fails a put and a rate of 1 always does.
        // Rejected tokens return earlier and use up no random number.
        if (share(random_) < options_.failRequests) {
            ++summary_.failedPuts;
            response.status = share(random_) < 0.5 ? 503 : 429;
            return;
        }
        Engine::Json body;
        try {
            body = Engine::Json::parse(request.body);
        } catch (const std::exception&) {
            response.status = 400;
            return;
        }
        // The object test must come first, as a string key is looked up only in an object.
        if (!body.is_object() || !body["records"].is_array()) {
            response.status = 400;
            return;
        }
        std::ofstream file;
        if (!options_.recordFile.empty()) file.open(options_.recordFile, std::ios::app);
        Engine::Json results = Engine::Json::array();
        int64_t failed = 0;
        for (const auto& record : body["records"]) {
            // find, not [], on a const record: a record without "data" must not read past the end.
            const auto field = record.find("data");
            const auto data = field != record.end() && field->is_string()
                                  ? Engine::Crypto::Base64Decode(field->get<std::string>())
                                  : std::nullopt;
            // A record that cannot be decoded fails before a random number is drawn for it.
            if (!data || share(random_) < options_.failRecords) {
                ++failed;
                // A failed record still gets an entry, so results line up with the records sent
                // and a client can tell which to send again.
                results.push_back({{"shard_id", ""}, {"error_code", data ? "ProvisionedThroughputExceeded" : "InvalidArgument"}});
                continue;
            }
            const std::string text(data->begin(), data->end());
            // A payload that is not JSON is still accepted; it just adds no event id.
            try {
                const auto envelope = Engine::Json::parse(text);
                if (envelope.contains("event_uuid") && envelope["event_uuid"].is_string())
                    summary_.eventIds.insert(envelope["event_uuid"].get<std::string>());
            } catch (const std::exception&) {
            }
            if (file) file << text << "\n";
            results.push_back({{"shard_id", "shard-0"}, {"sequence_number", std::to_string(++sequence_)}});
        }
        // Results hold one entry per record: 5 records with 2 failed add 3 accepted. The put
        // itself succeeds even then, and the count in the body reports the failures.
        summary_.recordsAccepted += static_cast<int64_t>(results.size()) - failed;
        summary_.recordsFailed += failed;
        response.set_content(Engine::ToJsonText(Engine::Json{{"failed_record_count", failed}, {"records", results}}),
                             "application/json");
    });
}

// Returns a copy made under the lock, so the caller can read it while puts go on.
IngestionSummary IngestionServer::Summary() const {
    const std::lock_guard lock(mutex_);
    return summary_;
}

// Works on one copy, so the counts and ids belong to the same moment and the lock is not held
// while formatting.
std::string IngestionServer::SummaryText() const {
    const auto summary = Summary();
    std::string text = "puts " + std::to_string(summary.puts) + ", failed puts " + std::to_string(summary.failedPuts) +
                       ", unauthorized " + std::to_string(summary.unauthorized) + ", records accepted " +
                       std::to_string(summary.recordsAccepted) + ", records failed " +
                       std::to_string(summary.recordsFailed) + ", distinct events " +
                       std::to_string(summary.eventIds.size()) + "\nevent ids:";
    for (const auto& id : summary.eventIds) text += "\n" + id;
    return text;
}

}  // namespace Tools::Ingestion
