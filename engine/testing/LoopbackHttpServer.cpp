/*
 * Runs an HTTP server on a thread of its own, between Start and Stop.
 */
#include "engine/testing/LoopbackHttpServer.h"

#include <chrono>
#include <stdexcept>

namespace Engine::Testing {

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

void LoopbackHttpServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("The loopback server found no free port");
    // The port is bound before the thread starts, so a failure to bind throws in the caller.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackHttpServer::Stop() {
    server_.stop();
    // Not joinable before Start or after an earlier Stop, so Stop may be repeated.
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace Engine::Testing
