/*
 * Exercises HttpClient over real loopback sockets: request checks, redirects, failure kinds,
 * cancellation and racing requests. LoopbackServer supplies the routes, some of which echo what
 * they received so that a test can see what went over the wire, and the HttpClientTest fixture
 * gives each of its tests a new server. The one test without a server uses ClosedPort to get
 * refused connections. Timing rests on /slow, which holds its answer longer than the tests need to
 * time out or cancel.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"
#include "engine/testing/LoopbackHttpServer.h"


namespace Engine {

namespace {
// A loopback port that nobody listens on.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // sin_port is still 0 here, so the kernel picks a free port and getsockname reads it back.
    // Nothing calls listen, and the socket is closed before returning, so a connection to the port
    // is refused. A result of 0 means that a step failed.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}
}  // namespace

TEST(HttpClientRequestTest, RefusedConnectionsAndBadRequestsAreConnectionErrors) {
    const int port = ClosedPort();
    ASSERT_NE(port, 0);
    const HttpResponse refused =
        HttpClient::Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/config", 1));
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_EQ(refused.statusCode, 0);
    EXPECT_FALSE(refused.error.empty());

    HttpRequest injected = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/", 1);
    // The line break would start a second header line. BuildHeaders turns it down before a handle
    // exists; the message is checked because the closed port alone would also give
    // ConnectionError.
    injected.headers.emplace_back("kelm-api-key", "k\r\nX-Evil: 1");
    EXPECT_NE(HttpClient::Send(injected).error.find("invalid HTTP header"), std::string::npos);
    HttpRequest put = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/", 1);
    put.method = "PUT";
    EXPECT_EQ(HttpClient::Send(put).result, HttpResult::ConnectionError);
    // The handle is limited to http and https, so the file scheme ends in a libcurl error,
    // reported as ConnectionError.
    EXPECT_EQ(HttpClient::Send(HttpRequest::Get("file:///etc/passwd", 3)).result,
              HttpResult::ConnectionError);
}

namespace {
// A loopback server whose "/slow" handler holds its answer until released (or 10 s pass).
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Routes().Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            // Echoes the header; a request without it gets just "key=", which the redirect test
            // uses to see what was dropped.
            response.set_content("key=" + request.get_header_value("kelm-api-key"), "text/plain");
        });
        server_.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such config", "text/plain");
        });
        server_.Routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
            // 65536 bytes, well above the 1000 that FailuresAreToldApart allows.
            response.set_content(std::string(64 * 1024, 'z'), "text/plain");
        });
        server_.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        server_.Routes().Post("/upload", [this](const httplib::Request& request, httplib::Response& response) {
            // Counts arrivals, so a test can tell that a body was not sent on. Handlers run off
            // the test's thread, hence the atomic.
            ++uploads_;
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        // Redirects: within this host, to another host name of the same server, in a loop, off http.
        server_.Routes().Get("/away", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(OtherHostUrl("/hello"));
        });
        server_.Routes().Post("/keep", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/upload", 307);
        });
        server_.Routes().Post("/send-away", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(OtherHostUrl("/upload"), 307);
        });
        server_.Routes().Post("/see-other", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(OtherHostUrl("/hello"), 303);
        });
        server_.Routes().Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop");
        });
        server_.Routes().Get("/ftp", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp://127.0.0.1/config");
        });
        server_.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            // The predicate covers a release that came before the wait began; the 10 s end it even
            // without one.
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            response.set_content("late", "text/plain");
        });
        server_.Start();
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            // Released before Stop(), so a handler still held in /slow can return at once instead
            // of sitting out its 10 s.
            release_ = true;
        }
        released_.notify_all();
        server_.Stop();
    }

    std::string Url(std::string_view path) const { return server_.Url(path); }
    std::string OtherHostUrl(std::string_view path) const {
        // Same server and port under another name: OriginOf compares the host as text and does not
        // resolve it, so this counts as another origin.
        return "http://localhost:" + std::to_string(server_.Port()) + std::string(path);
    }
    int Uploads() const { return uploads_; }

private:
    // Declared first, so destroyed last; the destructor body stops it while the mutex and
    // condition used by /slow still exist.
    Testing::LoopbackHttpServer server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::atomic<int> uploads_ = 0;
};
}  // namespace

class HttpClientTest : public ::testing::Test {
protected:
    // New for each test, so Uploads() starts at 0. It outlives a client declared in a test body,
    // whose destructor still waits for running requests.
    LoopbackServer server_;
};

TEST_F(HttpClientTest, GetSendsCustomHeadersAndReadsTheAnswer) {
    HttpRequest request = HttpRequest::Get(server_.Url("/hello"), 3);
    request.headers.emplace_back("kelm-api-key", "k-123");
    const HttpResponse response = HttpClient::Send(request);
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "key=k-123");
    EXPECT_TRUE(response.error.empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWhereAllowedAndCarryNothingToAnotherHost) {
    const auto send = [](HttpRequest request, bool follow) {
        request.followRedirects = follow;
        request.headers.emplace_back("kelm-api-key", "k-1");
        return HttpClient::Send(request);
    };
    const auto get = [&](const char* path) { return HttpRequest::Get(server_.Url(path), 3); };
    const auto post = [&](const char* path) { return HttpRequest::Post(server_.Url(path), "{}", "application/json", 3); };

    // With following off the 302 is the response itself: Finish finds a status outside 2xx and an
    // empty stopReason_.
    const HttpResponse unfollowed = send(get("/moved"), false);
    EXPECT_EQ(unfollowed.result, HttpResult::ProtocolError);
    EXPECT_EQ(unfollowed.statusCode, 302);

    EXPECT_EQ(send(get("/moved"), true).body, "key=k-1");  // same host: the headers go along
    const HttpResponse away = send(get("/away"), true);
    EXPECT_EQ(away.result, HttpResult::Success);
    EXPECT_EQ(away.body, "key=");  // another host: without them

    EXPECT_EQ(send(post("/keep"), true).body, "application/json|{}");  // a 307 here keeps method and body
    // The 307 would repeat the POST elsewhere; PrepareRedirect refuses, and its reason becomes the
    // error text.
    const HttpResponse refused = send(post("/send-away"), true);
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_NE(refused.error.find("another host"), std::string::npos) << refused.error;
    EXPECT_EQ(server_.Uploads(), 1);  // only the one within the host
    EXPECT_EQ(send(post("/see-other"), true).body, "key=");  // a 303 goes on as a plain GET

    // Ten hops are taken; the eleventh 302 finds redirectsLeft_ at 0.
    EXPECT_EQ(send(get("/loop"), true).error, "more than 10 redirects");
    // OriginOf accepts http and https only, so the ftp target is refused before a connection is
    // tried.
    EXPECT_EQ(send(get("/ftp"), true).result, HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, PostSendsTheBody) {
    const HttpResponse response = HttpClient::Send(
        HttpRequest::Post(server_.Url("/upload"), "{\"records\":[1,2]}", "application/json", 30));
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.body, "application/json|{\"records\":[1,2]}");
}

TEST_F(HttpClientTest, FailuresAreToldApart) {
    const HttpResponse missing = HttpClient::Send(HttpRequest::Get(server_.Url("/missing"), 3));
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_EQ(missing.body, "no such config");
    EXPECT_EQ(missing.error, "HTTP 404");

    // 0.3 s becomes 300 ms, far less than /slow holds its answer. Failure leaves statusCode at 0.
    const HttpResponse slow = HttpClient::Send(HttpRequest::Get(server_.Url("/slow"), 0.3));
    EXPECT_EQ(slow.result, HttpResult::Timeout);
    EXPECT_EQ(slow.statusCode, 0);

    HttpRequest small = HttpRequest::Get(server_.Url("/big"), 3);
    small.maxResponseBytes = 1000;
    const HttpResponse big = HttpClient::Send(small);
    EXPECT_EQ(big.result, HttpResult::ConnectionError);
    EXPECT_NE(big.error.find("larger than 1000 bytes"), std::string::npos) << big.error;
}

TEST_F(HttpClientTest, AnInvalidTimeOutFallsBackToTheDefaultWithAnErrorLine) {
    LogCapture log;
    // 0 is replaced by the default of 30 s, so the request still succeeds and the log line is the
    // trace left.
    EXPECT_EQ(HttpClient::Send(HttpRequest::Get(server_.Url("/hello"), 0)).result, HttpResult::Success);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "HTTP time-out 0 is not a positive number of seconds"));
}

TEST_F(HttpClientTest, AsyncRequestsCompleteOnceAndCanBeCancelled) {
    HttpClient client;
    std::atomic<int> calls = 0;
    // Starts as Success so that Cancelled can only have come from the callback.
    HttpResult seen = HttpResult::Success;
    const HttpRequestHandle slow =
        client.SendAsync(HttpRequest::Get(server_.Url("/slow"), 30), [&](const HttpResponse& r) {
            seen = r.result;
            ++calls;
        });
    // A false result shows that the request has not ended, so Cancel() has something to stop.
    EXPECT_FALSE(slow.Wait(0.1));
    slow.Cancel();
    ASSERT_TRUE(slow.Wait(5));
    EXPECT_EQ(calls, 1);
    // A plain read is enough: done is set under the state's mutex after the callback returned, and
    // Wait saw it under the same mutex.
    EXPECT_EQ(seen, HttpResult::Cancelled);
    EXPECT_EQ(slow.Response().result, HttpResult::Cancelled);

    std::string body;
    const HttpRequestHandle fast = client.SendAsync(HttpRequest::Get(server_.Url("/hello"), 3),
                                                    [&](const HttpResponse& r) { body = r.body; });
    ASSERT_TRUE(fast.Wait(5));
    EXPECT_EQ(body, "key=");
    fast.Cancel();  // too late: nothing changes
    EXPECT_EQ(fast.Response().result, HttpResult::Success);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWhatIsStillRunning) {
    std::atomic<int> cancelled = 0;
    // Declared outside the block: it shares the State, which therefore survives the client.
    HttpRequestHandle handle;
    {
        HttpClient client;
        handle = client.SendAsync(HttpRequest::Get(server_.Url("/slow"), 30), [&](const HttpResponse& r) {
            if (r.result == HttpResult::Cancelled) ++cancelled;
        });
    }
    // No Wait is needed, as the client's destructor has joined the worker, callback included.
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(cancelled, 1);
}

TEST_F(HttpClientTest, TheFirstRequestToEndWinsAndTheOthersAreAborted) {
    // /slow cannot answer within its 1 s time-out, so index 1 is expected to end first.
    const std::vector<HttpRequest> pings = {HttpRequest::Get(server_.Url("/slow"), 1),
                                            HttpRequest::Get(server_.Url("/hello"), 1),
                                            HttpRequest::Get(server_.Url("/slow"), 1)};
    const auto first = HttpClient::SendFirstCompleted(pings);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->index, 1u);
    EXPECT_EQ(first->response.result, HttpResult::Success);

    const std::vector<HttpRequest> failing = {HttpRequest::Get(server_.Url("/slow"), 5),
                                              HttpRequest::Get(server_.Url("/missing"), 5)};
    const auto failed = HttpClient::SendFirstCompleted(failing);  // a failure that ends first counts too
    EXPECT_EQ(failed->index, 1u);
    EXPECT_EQ(failed->response.result, HttpResult::ProtocolError);
    EXPECT_FALSE(HttpClient::SendFirstCompleted({}).has_value());
}

TEST_F(HttpClientTest, AThrowingCallbackIsLogged) {
    LogCapture log;
    // Declared after log, so the client is destroyed, and its worker joined, while the capture
    // still exists.
    HttpClient client;
    const HttpRequestHandle handle =
        client.SendAsync(HttpRequest::Get(server_.Url("/hello"), 3),
                         [](const HttpResponse&) { throw std::runtime_error("boom"); });
    // done is set after the catch blocks, so a throwing callback does not leave Wait hanging.
    ASSERT_TRUE(handle.Wait(5));
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "boom"));
}

}  // namespace Engine
