#pragma once

#include <memory>

#include "engine/net/HttpClient.h"

namespace Engine {

// Blocking requests over one libcurl handle that keeps its connection alive between requests to the
// same server (HttpClient::Send opens one per request). The same checks as HttpClient: certificate
// and host verification on, http and https only, the request's time-out for the whole exchange and
// its response limit, the same time-out fallback. Redirects are never followed, whatever the request's
// `followRedirects` says (the answer is the response). One thread at a time.
class HttpSession {
public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    HttpResponse Send(const HttpRequest& request);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
