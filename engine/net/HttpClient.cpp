/*
 * Sends HTTP requests over libcurl, blocking or on worker threads. Send and SendAsync both lead to
 * SendFirstCompleted, which builds one Transfer per request and lets RunUntilFirstDone drive them
 * on one multi handle until one ends or the cancel flag is seen. Redirects are taken between runs
 * by Transfer::PrepareRedirect, which decides what may go along. SendAsync wraps Send in a thread
 * and publishes the outcome through a State shared with the caller's HttpRequestHandle: response
 * first, then the callback, then done. The client keeps the threads and joins them when a later
 * request starts or when it is destroyed.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/net/CurlReply.h"
#include "engine/net/CurlRequestSetup.h"

namespace Engine {

namespace {
using CurlRequestSetup::Failure;

// Longest sleep between two looks at the cancel flag; traffic on a socket ends it earlier.
constexpr int kPollMilliseconds = 20;
constexpr double kMaxTimeoutSeconds = 24.0 * 3600.0;

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Scheme, host and port of a URL (the port filled in from the scheme); empty when it is not an
// http or https URL.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool operator==(const Origin&) const = default;
};

// Two spellings of one origin must compare equal, so the port is filled in and the host
// lowercased: over http, LocalHost without a port and localhost with port 80 both give http,
// localhost, 80.
std::optional<Origin> OriginOf(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
        std::string value(text);
        curl_free(text);
        return value;
    };
    auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port || (*scheme != "http" && *scheme != "https")) return std::nullopt;
    std::transform(host->begin(), host->end(), host->begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Origin{std::move(*scheme), std::move(*host), std::move(*port)};
}

bool IsRedirectStatus(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One request's libcurl state: the handle, its header list, the reply and the redirects taken.
class Transfer {
public:
    // Empty `Problem()` when ready to run.
    explicit Transfer(const HttpRequest& request);
    // The handle holds the address of reply_, so a Transfer must stay where it was built; it is
    // kept behind a unique_ptr.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const std::optional<HttpResponse>& Problem() const { return problem_; }
    CURL* Handle() const { return easy_.get(); }
    // After a transfer ended well and left the multi: when its answer is a redirect the request allows
    // to follow, points the handle at the next address (to be run again) and returns true.
    bool PrepareRedirect();
    HttpResponse Finish(CURLcode code) { return reply_.Finish(easy_.get(), code, stopReason_); }

private:
    std::unique_ptr<CURL, EasyDeleter> easy_;
    CurlRequestSetup::HeaderList headers_;
    CurlReply reply_;
    std::optional<HttpResponse> problem_;

    std::optional<Origin> origin_;  // of the request: headers and body stay within it
    bool followRedirects_;
    int redirectsLeft_ = HttpRequest::kMaxRedirects;
    bool post_;
    std::string stopReason_;  // why a redirect answer ends the transfer
};

Transfer::Transfer(const HttpRequest& request)
    : reply_(request.maxResponseBytes),
      origin_(OriginOf(request.url)),
      followRedirects_(request.followRedirects),
      post_(request.method == "POST") {
    // A refused request leaves easy_ null, so Problem() has to be checked before the handle is
    // used.
    problem_ = CurlRequestSetup::BuildHeaders(request, headers_);
    if (problem_) return;
    easy_.reset(curl_easy_init());
    if (!easy_) {
        problem_ = Failure(HttpResult::ConnectionError, "libcurl could not create a transfer");
        return;
    }
    // Redirects are taken in PrepareRedirect, not by the transport. The request outlives the transfer.
    CurlRequestSetup::ApplyOptions(easy_.get(), request, headers_.get());
    reply_.Attach(easy_.get());
}

// Decides on one redirect answer. False with an empty stopReason_ means the answer itself is the
// response; false with a reason makes Finish report a ConnectionError. The handle is changed only
// after all refusals are past.
bool Transfer::PrepareRedirect() {
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &location);
    if (!followRedirects_ || !IsRedirectStatus(status) || location == nullptr) return false;
    // Ten redirects are followed; the eleventh redirect answer finds 0 here.
    if (redirectsLeft_ == 0) {
        stopReason_ = fmt::format("more than {} redirects", HttpRequest::kMaxRedirects);
        return false;
    }
    // Copied because the text belongs to the handle, which is about to be given a new URL.
    const std::string target(location);
    const std::optional<Origin> next = OriginOf(target);
    if (!next) {
        stopReason_ = "a redirect to an address that is not http or https";
        return false;
    }
    const bool keepsMethod = status == 307 || status == 308;
    // Once origin_ has been reset, or if it could not be parsed, no target counts as the same
    // origin.
    const bool sameOrigin = origin_ && *next == *origin_;
    // A 307 or 308 repeats the POST with its body, and the body may not leave the origin. 301, 302
    // and 303 drop it below, so they may go on.
    if (post_ && keepsMethod && !sameOrigin) {
        stopReason_ = "a redirect that would carry the request body to another host";
        return false;
    }
    CURL* h = easy_.get();
    curl_easy_setopt(h, CURLOPT_URL, target.c_str());
    if (!sameOrigin) {
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
        origin_.reset();  // nothing custom goes along from here on, even back to the first host
    }
    // CURLOPT_HTTPGET also takes the handle off POST. Clearing post_ lets a later 307 to another
    // origin pass, as no body is left to carry.
    if (post_ && !keepsMethod) {
        post_ = false;
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    --redirectsLeft_;
    // Without this the redirect page would precede the final body and count towards its size
    // limit.
    reply_.ClearBody();
    return true;
}

// Runs the transfers together until the first one ends (or `cancelled` is set); the multi interface
// lets us look at the flag between short polls instead of waiting for a progress callback, which the
// transport calls only about once a second while idle.
std::optional<HttpClient::FirstCompleted> RunUntilFirstDone(std::vector<std::unique_ptr<Transfer>>& transfers,
                                                            const std::atomic<bool>* cancelled) {
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi)
        return HttpClient::FirstCompleted{0, Failure(HttpResult::ConnectionError, "libcurl could not start")};
    // Declared after multi, so it runs before multi is cleaned up on every return below; libcurl
    // wants the handles out first. Removing one that is already out does nothing.
    struct Detach {
        CURLM* multi;
        std::vector<std::unique_ptr<Transfer>>& transfers;
        ~Detach() {
            for (auto& t : transfers) curl_multi_remove_handle(multi, t->Handle());
        }
    } detach{multi.get(), transfers};
    for (auto& t : transfers) curl_multi_add_handle(multi.get(), t->Handle());

    for (;;) {
        // Looked at before the first perform too, so a flag set beforehand means nothing is sent.
        if (cancelled != nullptr && cancelled->load())
            return HttpClient::FirstCompleted{0, Failure(HttpResult::Cancelled, "Request cancelled")};
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            return HttpClient::FirstCompleted{
                0, Failure(HttpResult::ConnectionError, "libcurl transfer failed")};
        int pending = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &pending)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Read before the handle leaves the multi, which frees the message.
            CURL* const handle = message->easy_handle;
            const CURLcode code = message->data.result;
            for (size_t i = 0; i < transfers.size(); ++i) {
                if (transfers[i]->Handle() != handle) continue;
                curl_multi_remove_handle(multi.get(), handle);
                if (code == CURLE_OK && transfers[i]->PrepareRedirect()) {
                    curl_multi_add_handle(multi.get(), handle);
                    // Leaves just the index search; the message loop goes on, and the other
                    // transfers keep running beside the redirected one.
                    break;
                }
                return HttpClient::FirstCompleted{i, transfers[i]->Finish(code)};
            }
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK)
            return HttpClient::FirstCompleted{
                0, Failure(HttpResult::ConnectionError, "libcurl transfer failed")};
    }
}

}  // namespace

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::Timeout:
            return "Timeout";
        case HttpResult::Cancelled:
            return "Cancelled";
    }
    return "ConnectionError";
}

HttpRequest HttpRequest::Get(std::string url, double timeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType,
                              double timeoutSeconds) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

HttpResponse HttpClient::Send(const HttpRequest& request, const std::atomic<bool>* cancelled) {
    // A list of one never yields an empty result, so the dereference below holds. The copy in the
    // list lives until the call returns, as the handle's pointer to the body needs.
    std::optional<FirstCompleted> first = SendFirstCompleted({request}, cancelled);
    return std::move(first->response);
}

std::optional<HttpClient::FirstCompleted> HttpClient::SendFirstCompleted(
    const std::vector<HttpRequest>& requests, const std::atomic<bool>* cancelled) {
    if (requests.empty()) return std::nullopt;
    CurlRequestSetup::EnsureCurlInitialised();
    // The handles point into `requests` and at the Transfers themselves; unique_ptr keeps the
    // latter in place while the vector grows.
    std::vector<std::unique_ptr<Transfer>> transfers;
    for (size_t i = 0; i < requests.size(); ++i) {
        transfers.push_back(std::make_unique<Transfer>(requests[i]));
        // A request that cannot even start has completed first, with its failure.
        if (const auto& problem = transfers.back()->Problem()) return FirstCompleted{i, *problem};
    }
    return RunUntilFirstDone(transfers, cancelled);
}

HttpRequestHandle HttpClient::SendAsync(HttpRequest request, Completion onComplete) {
    auto state = std::make_shared<HttpRequestHandle::State>();
    // The thread holds its own share of the state, so the caller may drop its handle while the
    // request runs.
    std::thread thread([state, request = std::move(request), onComplete = std::move(onComplete)] {
        const HttpResponse response = Send(request, &state->cancelled);
        {
            // Stored before the callback so that Response() already works inside it. The lock ends
            // with this block, since the callback may use the handle and the mutex is not
            // recursive.
            std::lock_guard lock(state->mutex);
            state->response = response;
        }
        if (onComplete) {
            // An exception leaving the thread function would end the process.
            try {
                onComplete(response);
            } catch (const std::exception& e) {
                Log::Exception(
                    fmt::format("HTTP completion callback for {} threw: {}", request.url, e.what()));
            } catch (...) {
                Log::Exception(fmt::format("HTTP completion callback for {} threw", request.url));
            }
        }
        std::lock_guard lock(state->mutex);
        // Set last: a true done promises that the callback has returned.
        state->done = true;
        state->doneChanged.notify_all();
    });
    std::lock_guard lock(mutex_);
    // Collects threads that ended since the last call, which would otherwise pile up until the
    // client is destroyed.
    ReapFinishedLocked();
    workers_.push_back({std::move(thread), state});
    return HttpRequestHandle(std::move(state));
}

// The caller holds mutex_. Setting done is the worker's last step, so join() hardly waits.
void HttpClient::ReapFinishedLocked() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (HttpRequestHandle(it->state).IsDone()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

HttpClient::~HttpClient() {
    // The list is moved out so that joining happens without mutex_ held.
    std::list<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    // All flags are set before the first join, so the workers wind down together instead of one
    // after another.
    for (Worker& worker : workers) worker.state->cancelled = true;
    for (Worker& worker : workers) worker.thread.join();
}

void HttpRequestHandle::Cancel() const {
    // Just raises the flag; RunUntilFirstDone sees it on its next round, and a finished request no
    // longer reads it.
    if (state_) state_->cancelled = true;
}

bool HttpRequestHandle::IsDone() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

bool HttpRequestHandle::Wait(double timeoutSeconds) const {
    if (!state_) return false;
    std::unique_lock lock(state_->mutex);
    // A negative value becomes 0, a plain check of done; infinity becomes one day, which the clock
    // arithmetic can hold.
    const auto timeout = std::chrono::duration<double>(std::clamp(timeoutSeconds, 0.0, kMaxTimeoutSeconds));
    return state_->doneChanged.wait_for(lock, timeout, [&] { return state_->done; });
}

HttpResponse HttpRequestHandle::Response() const {
    if (!state_) return {};
    std::lock_guard lock(state_->mutex);
    return state_->response;
}

}  // namespace Engine
