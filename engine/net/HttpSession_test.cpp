/*
 * Drives HttpSession over real sockets against a loopback server running in the test process. Each
 * test sends several requests through one session, so options or state left behind by an earlier
 * request would show up in a later answer. The route handlers decide what the session meets: an
 * echo, an error status, a slow or oversized body, or a redirect.
 */
#include "engine/net/HttpSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/testing/LoopbackHttpServer.h"

namespace Engine {
namespace {

TEST(HttpSessionTest, RequestsReuseOneConnectionAndCarryHeadersAndBody) {
    Testing::LoopbackHttpServer server;
    // A new TCP connection normally comes from a different client port, so the size of this set
    // stands for the number of connections that /echo saw.
    std::set<int> clientPorts;
    std::mutex mutex;
    server.Routes().Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        {
            // Handlers run on the server's threads, not on the test's, so the shared set needs the
            // lock.
            const std::lock_guard lock(mutex);
            clientPorts.insert(request.remote_port);
        }
        response.set_content(request.get_header_value("Authorization") + "|" + request.body, "text/plain");
    });
    server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    server.Start();

    HttpSession session;
    for (int i = 0; i < 3; ++i) {
        auto request = HttpRequest::Post(server.Url("/echo"), "n=" + std::to_string(i), "text/plain", 5.0);
        request.headers.emplace_back("Authorization", "Bearer t");
        const auto response = session.Send(request);
        ASSERT_TRUE(response.Succeeded()) << response.error;
        // The body differs per round ("n=0", "n=1", "n=2"), so a body or header kept from the
        // round before would fail here.
        EXPECT_EQ(response.body, "Bearer t|n=" + std::to_string(i));
    }
    const auto missing = session.Send(HttpRequest::Get(server.Url("/missing"), 5.0));
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_EQ(clientPorts.size(), 1u);  // one connection for every request
}

TEST(HttpSessionTest, FailuresAreReportedNotThrown) {
    HttpSession session;
    auto request = HttpRequest::Get("ftp://127.0.0.1/x", 1.0);
    EXPECT_EQ(session.Send(request).result, HttpResult::ConnectionError);
    // Port 1 on loopback is expected to have no listener, so the connection is refused at once.
    request = HttpRequest::Get("http://127.0.0.1:1/x", 1.0);
    EXPECT_EQ(session.Send(request).result, HttpResult::ConnectionError);
    // The request still points at the refused port. Getting the header message instead of a
    // connection failure shows that headers are checked before the transfer starts.
    request.headers.emplace_back("X\r\nInjected", "1");
    EXPECT_NE(session.Send(request).error.find("invalid HTTP header"), std::string::npos);

    Testing::LoopbackHttpServer server;
    server.Routes().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        response.set_content("late", "text/plain");
    });
    server.Routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(4096, 'x'), "text/plain");
    });
    server.Start();
    // The handler sleeps 600 ms against a limit of 200 ms. The same session then goes on to the
    // next request, so a time-out must not spoil it.
    EXPECT_EQ(session.Send(HttpRequest::Get(server.Url("/slow"), 0.2)).result, HttpResult::Timeout);
    auto big = HttpRequest::Get(server.Url("/big"), 5.0);
    big.maxResponseBytes = 1000;
    EXPECT_EQ(session.Send(big).result, HttpResult::ConnectionError);
}

TEST(HttpSessionTest, BadTimeOutFallsBackAndRedirectIsTheAnswer) {
    Testing::LoopbackHttpServer server;
    server.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    server.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/ok", 302);
    });
    server.Start();

    HttpSession session;
    // NaN is listed because it compares false with everything, so a plain "timeout <= 0" test
    // would let it through.
    for (const double timeout : {0.0, -1.0, std::nan("")}) {
        const auto response = session.Send(HttpRequest::Get(server.Url("/ok"), timeout));
        EXPECT_TRUE(response.Succeeded()) << timeout << ": " << response.error;
    }
    auto moved = HttpRequest::Get(server.Url("/moved"), 5.0);
    // Set on purpose to show that it has no effect: a followed redirect would end at /ok with a
    // success instead of the 302.
    moved.followRedirects = true;
    const auto response = session.Send(moved);
    EXPECT_EQ(response.result, HttpResult::ProtocolError);
    EXPECT_EQ(response.statusCode, 302);
}

}  // namespace
}  // namespace Engine
