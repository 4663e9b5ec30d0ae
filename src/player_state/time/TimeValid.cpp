/*
 * Lowers the time left by each frame's delta and shows the remaining share as the image's fill.
 */
#include "player_state/time/TimeValid.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/widgets/Image.hpp"

void TimeValid::Validate() const {
    if (!time) throw ContentError("needs an image in time");
}

void TimeValid::OnShow(float seconds, std::function<void()> onEnd) {
    currentTime = maxTime = seconds;
    callback = std::move(onEnd);
}

void TimeValid::OnFrame() {
    if (currentTime > 0) {
        currentTime -= Time::Delta();
        time->fillAmount = Clamp01(currentTime / maxTime);
    } else if (const auto onEnd = std::exchange(callback, {})) {
        onEnd();
    }
}
