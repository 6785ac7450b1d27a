#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpResult {
    Success,          // the server answered 2xx
    ProtocolError,    // the server answered, with another status (body and status kept)
    ConnectionError,  // no usable answer: DNS, refused, TLS/certificate, too large, bad request
    Timeout,          // the time-out elapsed first
    Cancelled,        // cancelled by the caller
};

const char* ToString(HttpResult result);

struct HttpRequest {
    static constexpr double kDefaultTimeoutSeconds = 30.0;
    static constexpr size_t kDefaultMaxResponseBytes = 16 * 1024 * 1024;
    static constexpr int kMaxRedirects = 10;

    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent with POST
    // For the whole exchange, connection included. A value that is not a positive finite number
    // falls back to the default with an error line (zero would mean "wait forever" to the transport).
    double timeoutSeconds = kDefaultTimeoutSeconds;
    size_t maxResponseBytes = kDefaultMaxResponseBytes;
    // Off: a redirect answer is the response (a ProtocolError). On: up to kMaxRedirects are followed,
    // to http and https only; the headers and the body go along only while the scheme, host and port
    // stay those of the request, so a redirect elsewhere is asked without them (a 307 or 308 that
    // would need the body there is not followed). 301 and 302 after a POST, and 303, continue as GET.
    bool followRedirects = false;

    static HttpRequest Get(std::string url, double timeoutSeconds);
    static HttpRequest Post(std::string url, std::string body, std::string contentType,
                            double timeoutSeconds);
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;  // 0 when no server answered
    std::string body;
    std::string error;  // empty on success; else a short description

    bool Succeeded() const { return result == HttpResult::Success; }
};

// Completion, cancellation and result of one asynchronous request; copies share the request.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;

    // The request ends as soon as it can (within a few tens of milliseconds) with Cancelled, unless
    // it has already ended; its completion callback still runs, once.
    void Cancel() const;
    bool IsDone() const;
    // Waits until the completion callback has returned; false when the time ran out first.
    bool Wait(double timeoutSeconds) const;
    // The outcome, once the transfer has ended (a default response before; the completion callback
    // already sees it).
    HttpResponse Response() const;
    bool IsValid() const { return state_ != nullptr; }

private:
    friend class HttpClient;
    struct State {
        std::atomic<bool> cancelled = false;
        mutable std::mutex mutex;
        std::condition_variable doneChanged;
        bool done = false;
        HttpResponse response;
    };
    explicit HttpRequestHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// HTTP(S) over libcurl. Certificate and host verification stay on; only http and https are spoken;
// redirects are followed only where the request allows it.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient() = default;
    // Cancels the requests still running and waits for them. Never destroy a client from one of its
    // own completion callbacks.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct FirstCompleted {
        size_t index;  // into the requests given
        HttpResponse response;
    };

    // Blocking; for worker code. `cancelled`, when given, is polled while waiting.
    static HttpResponse Send(const HttpRequest& request, const std::atomic<bool>* cancelled = nullptr);
    // Blocking: starts all requests at once and returns the first to end, whatever its outcome (a
    // failure counts); the others are aborted. Empty for an empty list. When `cancelled` is set first,
    // the result is index 0 with Cancelled.
    static std::optional<FirstCompleted> SendFirstCompleted(const std::vector<HttpRequest>& requests,
                                                            const std::atomic<bool>* cancelled = nullptr);

    // Runs the request on a worker thread of its own; `onComplete` is called on that worker thread
    // (callers that need the main thread hand it to their dispatcher). An exception thrown by
    // onComplete is logged, not propagated.
    HttpRequestHandle SendAsync(HttpRequest request, Completion onComplete);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<HttpRequestHandle::State> state;
    };
    void ReapFinishedLocked();

    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace Engine
