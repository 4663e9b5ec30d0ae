/*
 * Collects log lines in a small shared buffer as they arrive and rebuilds the label's text from it
 * each frame.
 */
#include "foundation/startup/LogViewer.hpp"

#include <deque>
#include <mutex>

#include "engine/core/Log.hpp"
#include "engine/ui/widgets/Label.hpp"

struct LogViewer::Lines {
    static constexpr std::size_t Kept = 16;

    std::mutex mutex;
    std::deque<std::string> latest;
};

void LogViewer::Validate() const {
    if (!label) throw ContentError("needs a label");
}

void LogViewer::OnCreated() {
    lines = std::make_shared<Lines>();
    // The listener holds its own share of the buffer and not `this`, so a line logged after the
    // component is gone still has somewhere to go.
    Logger::Listen([lines = lines](LogLevel, std::string_view line) {
        const std::scoped_lock lock(lines->mutex);
        lines->latest.emplace_back(line);
        // The 17th line pushes out the first.
        if (lines->latest.size() > Lines::Kept) lines->latest.pop_front();
    });
}

void LogViewer::OnFrame() {
    std::string text;
    {
        const std::scoped_lock lock(lines->mutex);
        for (const std::string& line : lines->latest) text += line + '\n';
    }
    // Set after the lock is released, so a line logged from here could not block on the same
    // mutex.
    label->SetText(text);
}
