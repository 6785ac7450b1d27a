/*
 * Collects one libcurl transfer's body and error text and turns the outcome into an HttpResponse.
 * Attach hands libcurl this object's address, OnData gathers the body in chunks during the
 * transfer, and Finish, called once it is over, moves the body out.
 */
#include "engine/net/CurlReply.h"

#include <fmt/format.h>

#include "engine/net/CurlRequestSetup.h"

namespace Engine {

using CurlRequestSetup::Failure;

void CurlReply::Attach(CURL* handle) {
    errorText_[0] = '\0';
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText_);
}

size_t CurlReply::OnData(char* data, size_t size, size_t count, void* user) {
    auto* reply = static_cast<CurlReply*>(user);
    const size_t bytes = size * count;
    // Measured before appending, so the body never exceeds the limit; exactly limit_ bytes still
    // pass.
    if (reply->body_.size() + bytes > reply->limit_) {
        reply->tooLarge_ = true;
        return 0;  // stops with a write error
    }
    reply->body_.append(data, bytes);
    return bytes;
}

HttpResponse CurlReply::Finish(CURL* handle, CURLcode code, const std::string& stopReason) {
    if (code == CURLE_OPERATION_TIMEDOUT) return Failure(HttpResult::Timeout, "Request timeout");
    // Comes before the general check: the 0 from OnData arrives here as CURLE_WRITE_ERROR, whose
    // text would hide the real reason.
    if (tooLarge_)
        return Failure(HttpResult::ConnectionError, fmt::format("response larger than {} bytes", limit_));
    if (code != CURLE_OK)
        return Failure(HttpResult::ConnectionError,
                       errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code));
    if (!stopReason.empty()) return Failure(HttpResult::ConnectionError, stopReason);
    HttpResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.body = std::move(body_);
    if (response.statusCode >= 200 && response.statusCode < 300) {
        response.result = HttpResult::Success;
    } else {
        response.result = HttpResult::ProtocolError;
        response.error = fmt::format("HTTP {}", response.statusCode);
    }
    return response;
}

}  // namespace Engine
