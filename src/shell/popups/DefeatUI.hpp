#pragma once

#include "engine/core/ProcessWide.hpp"
#include "shell/popups/ResultPopup.hpp"

class DefeatUI final : public ResultPopup {
public:
    // The battle sets both before it requests the popup.
    static inline auto& goldDefeatedWave = ProcessWide<std::int64_t>();
    static inline auto& onReplayWave = ProcessWide<std::function<void(bool watchedVideo)>>();

    // With a video, the popup stays open until that has been watched.
    void OnReplayWave(bool watchAds);
    void SetFitUI();

    void OnFirstFrame() override;

private:
    void OnShown() override;
    void PayAndReplay(std::int64_t gold, bool watchedVideo);
};
