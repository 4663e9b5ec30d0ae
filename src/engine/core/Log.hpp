#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Errors.hpp"

// `Failure` is an error that the player must hear of (start-up, saving): it is printed even with the output off.
enum class LogLevel { Info, Warning, Error, Failure };

// The log goes to standard error. Any thread may write to it.
namespace Logger {
void Write(LogLevel level, std::string_view line);
void SetOutputEnabled(bool enabled);
bool IsOutputEnabled();

// Counted whether or not the output is on. Failures count as errors.
int WarningCount();
int ErrorCount();

// Hears every line, printed or not, until the engine shuts down. It must not log.
void Listen(std::function<void(LogLevel, std::string_view)> listener);
} // namespace Logger

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Logger::Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Logger::Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Logger::Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogFailure(fmt::format_string<Args...> format, Args&&... args) {
    Logger::Write(LogLevel::Failure, fmt::format(format, std::forward<Args>(args)...));
}

// Runs game code on behalf of the frame loop. What it throws is logged and the frame goes on, but for a `FatalError`.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Logger::Write(LogLevel::Error, error.what());
    }
}
