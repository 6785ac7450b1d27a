#pragma once

#include <httplib.h>

#include <string>
#include <string_view>
#include <thread>

namespace Engine::Testing {

// An HTTP server on 127.0.0.1 and a free port, for tests of code that talks HTTP. Register the
// handlers on Routes() first, then Start(); the destructor stops the server and joins its thread.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() = default;
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    httplib::Server& Routes() { return server_; }
    // Binds and starts listening; returns once the server accepts connections.
    void Start();
    // Stops listening (also done by the destructor).
    void Stop();

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace Engine::Testing
