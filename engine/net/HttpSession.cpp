#include "engine/net/HttpSession.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cmath>
#include <string>

namespace Engine {

namespace {

struct Collected {
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* collected = static_cast<Collected*>(user);
    const size_t bytes = size * count;
    if (collected->body.size() + bytes > collected->limit) {
        collected->tooLarge = true;
        return 0;
    }
    collected->body.append(data, bytes);
    return bytes;
}

HttpResponse Failed(HttpResult result, std::string error) {
    HttpResponse response;
    response.result = result;
    response.error = std::move(error);
    return response;
}

bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

}  // namespace

struct HttpSession::State {
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
};

HttpSession::HttpSession() : state_(std::make_unique<State>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // reference-counted; the client may have done it already
    state_->easy = curl_easy_init();
}

HttpSession::~HttpSession() {
    if (state_->easy) curl_easy_cleanup(state_->easy);
}

HttpResponse HttpSession::Send(const HttpRequest& request) {
    CURL* h = state_->easy;
    if (!h) return Failed(HttpResult::ConnectionError, "libcurl could not create a transfer");
    if (request.method != "GET" && request.method != "POST")
        return Failed(HttpResult::ConnectionError, "unsupported HTTP method " + request.method);
    if (!std::isfinite(request.timeoutSeconds) || request.timeoutSeconds <= 0.0)
        return Failed(HttpResult::ConnectionError, fmt::format("bad time-out {}", request.timeoutSeconds));

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreakOrNul(name) || name.find(':') != std::string::npos || HasLineBreakOrNul(value)) {
            curl_slist_free_all(headers);
            return Failed(HttpResult::ConnectionError, "invalid HTTP header '" + name + "'");
        }
        headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }

    // A reset keeps the handle's connection cache: that is what keeps the connection alive.
    curl_easy_reset(h);
    Collected collected;
    collected.limit = request.maxResponseBytes;
    const long timeoutMs = static_cast<long>(std::min(request.timeoutSeconds, 86'400.0) * 1000.0);
    state_->errorText[0] = '\0';
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &collected);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, state_->errorText);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    }
    const CURLcode code = curl_easy_perform(h);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);

    if (code == CURLE_OPERATION_TIMEDOUT) return Failed(HttpResult::Timeout, "Request timeout");
    if (collected.tooLarge)
        return Failed(HttpResult::ConnectionError, fmt::format("response larger than {} bytes", collected.limit));
    if (code != CURLE_OK)
        return Failed(HttpResult::ConnectionError,
                      state_->errorText[0] != '\0' ? state_->errorText : curl_easy_strerror(code));
    HttpResponse response;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.body = std::move(collected.body);
    response.result = response.statusCode >= 200 && response.statusCode < 300 ? HttpResult::Success
                                                                               : HttpResult::ProtocolError;
    if (!response.Succeeded()) response.error = fmt::format("HTTP {}", response.statusCode);
    return response;
}

}  // namespace Engine
