#include "engine/net/HttpSession.h"

#include <curl/curl.h>

#include "engine/net/CurlReply.h"
#include "engine/net/CurlRequestSetup.h"

namespace Engine {

using CurlRequestSetup::Failure;

struct HttpSession::State {
    CURL* easy = nullptr;
};

HttpSession::HttpSession() : state_(std::make_unique<State>()) {
    CurlRequestSetup::EnsureCurlInitialised();
    state_->easy = curl_easy_init();
}

HttpSession::~HttpSession() {
    if (state_->easy) curl_easy_cleanup(state_->easy);
}

HttpResponse HttpSession::Send(const HttpRequest& request) {
    CURL* h = state_->easy;
    if (!h) return Failure(HttpResult::ConnectionError, "libcurl could not create a transfer");
    CurlRequestSetup::HeaderList headers;
    if (auto problem = CurlRequestSetup::BuildHeaders(request, headers)) return *problem;

    // `followRedirects` is not honoured: the redirect policy lives in HttpClient's transfer loop,
    // so a redirect answer comes back here as the response.
    CurlRequestSetup::ApplyOptions(h, request, headers.get());
    curl_easy_setopt(h, CURLOPT_TCP_NODELAY, 1L);
    CurlReply reply(request.maxResponseBytes);
    reply.Attach(h);
    const CURLcode code = curl_easy_perform(h);
    HttpResponse response = reply.Finish(h, code);
    // Forgets this request's options (header list, body, reply) but keeps the connection cache:
    // that is what keeps the connection alive.
    curl_easy_reset(h);
    return response;
}

}  // namespace Engine
