/*
 * Fetches one URL through libcurl and blocks until it is done. `Fetch` configures a handle and
 * runs it; meanwhile curl calls `OnHeader` and `OnBody`, which fill the `Transfer` on the stack of
 * `Fetch`. Failures of setup, transfer or HTTP status all end up as text in `error`.
 */
#include "engine/device/Web.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string_view>

#include <curl/curl.h>

namespace {

struct Transfer {
    const WebRequest& request;
    WebResponse response;
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // For blank text the search gives npos, so the whole length is removed; below, npos + 1 wraps
    // to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::size_t OnBody(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    auto& [request, response] = *static_cast<Transfer*>(context);
    // Tested before appending, so the body never exceeds the limit; one of exactly that size
    // passes.
    if (response.body.size() + count > request.maxBodyBytes) {
        response.error = "the answer is too large";
        // Any count other than the one offered makes curl abort the transfer.
        return 0;
    }
    response.body.append(bytes, count);
    return count;
}

std::size_t OnHeader(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    auto& headers = static_cast<Transfer*>(context)->response.headers;
    // Curl passes one whole header line per call, line ending included, so nothing has to be
    // joined up here.
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        headers.clear(); // those so far belonged to a redirect
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        // `std::tolower` is undefined for negative values, hence the unsigned char.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // When a name repeats, the last value wins.
        headers[name] = Trimmed(line.substr(colon + 1));
    }
    return count;
}

// Opening a pipe would block beyond any time limit.
bool IsSpecialFile(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* path = nullptr;
    // The path is percent-decoded, as the file system needs the real name: "a%20b" is looked up as
    // "a b".
    if (!url.starts_with("file:") || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        return false;
    }
    // With an error code a missing file doesn't throw; it counts as not special, and the transfer
    // reports the failure.
    std::error_code missing;
    const bool special = std::filesystem::is_other(path, missing);
    curl_free(path);
    return special;
}

} // namespace

WebResponse Web::Fetch(const WebRequest& request) {
    // A static local is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (IsSpecialFile(request.url)) return {.error = "not a regular file"};
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {.error = "the request could not be set up"};

    Transfer transfer{request};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http,file");
    // A request begun over https can't be redirected down to http, and no redirect may lead to a
    // local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "https,http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which is unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // Curl takes 0 as no limit, so 0.0004 seconds becomes 1 ms rather than endless.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);

    const CURLcode result = curl_easy_perform(curl);
    WebResponse& response = transfer.response;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // The message from `OnBody` is kept, as it says more than curl's general write error.
    if (result != CURLE_OK && response.error.empty()) response.error = curl_easy_strerror(result);
    // Curl counts a 404 as a completed transfer. A file has status 0 and passes.
    if (result == CURLE_OK && response.status >= 400) response.error = "HTTP " + std::to_string(response.status);
    return std::move(response);
}
