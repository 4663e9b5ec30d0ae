/*
 * Sends each line to the listeners and then to standard error, counting warnings and errors on the
 * way. One mutex guards the whole state, so lines from different threads are handled one at a
 * time.
 */
#include "engine/core/Log.hpp"

#include <array>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/ProcessWide.hpp"

namespace {

struct LogState {
    // Level, then text: a warning "Low disk" prints as "warning: Low disk".
    LogState() { output.set_pattern("%l: %v"); }

    std::mutex mutex;
    // The `_st` sink does no locking of its own and relies on `mutex`.
    spdlog::logger output{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<std::function<void(LogLevel, std::string_view)>> listeners;
    bool outputEnabled = true;
    int warnings = 0;
    int errors = 0;
};

LogState& state = ProcessWide<LogState>();

} // namespace

void Logger::Write(LogLevel level, std::string_view line) {
    // Indexed by `LogLevel`, so the order must match that enum.
    static constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                       spdlog::level::critical};
    const std::scoped_lock lock(state.mutex);
    if (level == LogLevel::Warning) ++state.warnings;
    if (level >= LogLevel::Error) ++state.errors;
    // Listeners run with the mutex held, and it is not recursive: one that logs would lock it a
    // second time.
    for (const auto& listener : state.listeners) listener(level, line);
    if (state.outputEnabled || level == LogLevel::Failure) {
        state.output.log(Levels[static_cast<std::size_t>(level)], spdlog::string_view_t(line.data(), line.size()));
    }
}

void Logger::SetOutputEnabled(bool enabled) {
    const std::scoped_lock lock(state.mutex);
    state.outputEnabled = enabled;
}

bool Logger::IsOutputEnabled() {
    const std::scoped_lock lock(state.mutex);
    return state.outputEnabled;
}

int Logger::WarningCount() {
    const std::scoped_lock lock(state.mutex);
    return state.warnings;
}

int Logger::ErrorCount() {
    const std::scoped_lock lock(state.mutex);
    return state.errors;
}

void Logger::Listen(std::function<void(LogLevel, std::string_view)> listener) {
    const std::scoped_lock lock(state.mutex);
    state.listeners.push_back(std::move(listener));
}
