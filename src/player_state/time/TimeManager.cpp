/*
 * Reads the current time from the Date header of a web response. UpdateTime starts the GetTime
 * routine, which awaits Fetch for one site after another, parses the header and stores the result.
 * The request itself runs on a worker, while the routine waits for its answer to be posted to the
 * main thread.
 */
#include "player_state/time/TimeManager.hpp"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/Setting.hpp"
#include "engine/device/Web.hpp"

namespace {

const Setting<std::string> Sites[] = {
    {"time.firstSite", "https://www.wikipedia.org/"},
    {"time.secondSite", "https://www.w3.org/"},
};

constexpr long FirstErrorStatus = 400;

// Unix seconds from exactly "Tue, 05 Mar 2024 10:00:00 GMT".
std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
    constexpr const char* Pattern = "%a, %d %b %Y %H:%M:%S GMT";
    std::tm fields{};
    std::istringstream in(text);
    if (!(in >> std::get_time(&fields, Pattern))) return std::nullopt;
    // Reads the fields as UTC and also normalizes them, weekday included. "Wed, 05 Mar 2024"
    // therefore comes back as "Tue", and 31 Feb as 02 Mar, and both fail the comparison below.
    const std::time_t seconds = timegm(&fields);

    // Only a real date with its true weekday is written back as it was read.
    std::ostringstream out;
    out << std::put_time(&fields, Pattern);
    return out.str() == text ? std::optional<std::int64_t>(seconds) : std::nullopt;
}

} // namespace

void TimeManager::UpdateTime() {
    StartRoutine(GetTime([this](bool succeeded) {
        const DateTime& t = currentTime;
        if (!succeeded) return;
        LogInfo("Current time {}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
    }));
}

Routine TimeManager::GetTime(std::function<void(bool)> callBack) {
    WebResponse response;
    for (const Setting<std::string>& site : Sites) {
        Routine fetch = Fetch(site.Get(), &response);
        co_await fetch;
        if (response.status < FirstErrorStatus) break;
    }

    if (response.Succeeded()) {
        co_await RealSeconds(0.1f);
        if (const auto seconds = ParseHttpDate(response.headers["date"])) {
            currentTime = DateTime::FromUnix(*seconds);
            check = true;
        }
    }
    // A failed attempt does not reset `check`, so after an earlier success this still passes true,
    // with the older time.
    if (callBack) callBack(check);
}

Routine TimeManager::Fetch(std::string url, WebResponse* response) {
    // Shared with the posted functions, so the storage lasts even if this routine ends before the
    // answer comes.
    const auto answer = std::make_shared<std::optional<WebResponse>>();
    if (!worker) worker.emplace();
    // The capture runs Web::Fetch on the worker; only the assignment runs on the main thread, so
    // `answer` needs no lock.
    worker->Post([url, answer] { MainThread::Post([answer, fetched = Web::Fetch({url})] { *answer = fetched; }); });
    const auto answered = [answer] { return answer->has_value(); };
    co_await Until(answered);
    *response = **answer;
}
