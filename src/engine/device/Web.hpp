#pragma once

#include <cstddef>
#include <map>
#include <string>

struct WebRequest {
    std::string url; // https, http or file
    float timeoutSeconds = 3;
    std::size_t maxBodyBytes = 1 << 20;
};

struct WebResponse {
    std::string error; // empty on success; an HTTP status from 400 up is an error
    long status = 0;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

namespace Web {
// Blocks for up to the request's time limit, so call it on a `Worker`. Certificates are verified.
WebResponse Fetch(const WebRequest& request);
} // namespace Web
