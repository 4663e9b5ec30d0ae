#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/utilities/UtilityGame.hpp"

// Lines that spell out their level.
namespace Log {
inline void Info(std::string_view message) {
    LogInfo("Info : {}", message);
}
inline void Warning(std::string_view message) {
    LogWarning("Warning : {}", message);
}
inline void Error(std::string_view message) {
    LogError("Error : {}", message);
}
} // namespace Log

// Given arguments, a text is a format for `UtilityGame::Format`.
namespace Common {
template <class... Args>
std::string Message(std::string_view text, const Args&... args) {
    return sizeof...(args) == 0 ? std::string(text) : UtilityGame::Format(text, args...);
}

// `context`, if there is one, is named after the message.
template <class... Args>
void LogWarning(const SceneObject* context, std::string_view text, const Args&... args) {
    ::LogWarning("{}{}", Message(text, args...), context ? " (" + context->PathName() + ")" : "");
}

template <class... Args>
void Warning(bool condition, const SceneObject* context, std::string_view text, const Args&... args) {
    if (!condition) LogWarning(context, text, args...);
}

// Throws a `std::logic_error` unless `condition` holds.
template <class... Args>
void Assert(bool condition, std::string_view text = {}, const Args&... args) {
    if (!condition) throw std::logic_error(Message(text, args...));
}
} // namespace Common
