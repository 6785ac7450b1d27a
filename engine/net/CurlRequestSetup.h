#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"

// Request set-up shared by HttpClient and HttpSession (not part of the public HTTP interface).
namespace Engine::CurlRequestSetup {

struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// Starts libcurl once per process; throws when it cannot start.
void EnsureCurlInitialised();

HttpResponse Failure(HttpResult result, std::string error);

// Checks the method and the headers and builds the header list into `headers` (empty for none).
// The failure to answer with when the request cannot be sent.
std::optional<HttpResponse> BuildHeaders(const HttpRequest& request, HeaderList& headers);

// The request's time-out in whole milliseconds, at least 1, at most a day; a value that is not a
// positive finite number falls back to the default with an error line.
long TimeoutMilliseconds(double seconds);

// URL, time-outs, protocols, verification, headers and body. The transport never follows a
// redirect: callers decide. `headers` and the request body must outlive the transfer.
void ApplyOptions(CURL* handle, const HttpRequest& request, curl_slist* headers);

}  // namespace Engine::CurlRequestSetup
