/*
 * Turns an HttpRequest into libcurl settings. BuildHeaders validates the method and headers and
 * builds the list; ApplyOptions then puts that list, the URL, the time-outs and the body on a
 * handle. The handle points at the list and the body, which stay owned by the caller.
 * EnsureCurlInitialised has to run before a handle is created.
 */
#include "engine/net/CurlRequestSetup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/log/Log.h"

namespace Engine::CurlRequestSetup {

namespace {
constexpr double kMaxTimeoutSeconds = 24.0 * 3600.0;

bool HasLineBreakOrNul(std::string_view text) {
    // The length 3 is explicit because a plain literal would end at its NUL and the search would
    // miss that character.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}
}  // namespace

void EnsureCurlInitialised() {
    // A local static is initialised once even with threads racing; if the lambda throws, the next
    // call tries again.
    static const bool ready = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl failed to start");
        return true;
    }();
    (void)ready;
}

HttpResponse Failure(HttpResult result, std::string error) {
    HttpResponse response;
    response.result = result;
    response.error = std::move(error);
    return response;
}

std::optional<HttpResponse> BuildHeaders(const HttpRequest& request, HeaderList& headers) {
    headers.reset();
    if (request.method != "GET" && request.method != "POST")
        return Failure(HttpResult::ConnectionError, "unsupported HTTP method " + request.method);
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreakOrNul(name) || name.find(':') != std::string::npos ||
            HasLineBreakOrNul(value)) {
            headers.reset();
            return Failure(HttpResult::ConnectionError, "invalid HTTP header '" + name + "'");
        }
        // "Name;" is libcurl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // curl_slist_append returns the head, which is the same pointer once the list has an
        // entry. The old owner therefore lets go without freeing; a bare reset(extended) would
        // free the list it is meant to hold. On null the old list is untouched, and reset() frees
        // it.
        curl_slist* extended = curl_slist_append(headers.get(), line.c_str());
        if (extended == nullptr) {
            headers.reset();
            return Failure(HttpResult::ConnectionError, "out of memory for HTTP headers");
        }
        (void)headers.release();
        headers.reset(extended);
    }
    return std::nullopt;
}

long TimeoutMilliseconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        Log::Error(fmt::format("HTTP time-out {} is not a positive number of seconds; using {} s", seconds,
                               HttpRequest::kDefaultTimeoutSeconds));
        seconds = HttpRequest::kDefaultTimeoutSeconds;
    }
    seconds = std::min(seconds, kMaxTimeoutSeconds);
    // Very small values would round to 0, which libcurl reads as no time-out: 0.0004 s gives 0.4,
    // rounds to 0 and becomes 1. 0.3 s gives 300.
    return std::max(1L, std::lround(seconds * 1000.0));
}

void ApplyOptions(CURL* handle, const HttpRequest& request, curl_slist* headers) {
    const long timeoutMs = TimeoutMilliseconds(request.timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // The transport would carry every header and a 307 body to any host.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (headers != nullptr) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // The explicit size lets a body with NUL bytes go out whole; otherwise libcurl would take
        // its strlen.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());  // not copied
    }
}

}  // namespace Engine::CurlRequestSetup
