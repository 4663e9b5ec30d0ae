#pragma once

#include <functional>
#include <utility>

// May be empty.
using AdCallback = std::function<void()>;

// Empties `callback` before it runs, so it runs once at most and may itself store the next one.
inline void CallOnce(AdCallback& callback) {
    if (const AdCallback taken = std::exchange(callback, {})) taken();
}
