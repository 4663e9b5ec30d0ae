#pragma once

#include "engine/core/ProcessWide.hpp"
#include "shell/popups/ResultPopup.hpp"

class WinUI final : public ResultPopup {
public:
    // The battle sets both before it requests the popup.
    static inline auto& goldClearedWave = ProcessWide<std::int64_t>();
    static inline auto& onNextWave = ProcessWide<std::function<void(bool watchedVideo)>>();

    // A video's gold arrives when it has been watched, while the next stage begins at once. With no video ready the
    // popup stays open.
    void OnNextWave(bool watchAds);
    void SetFitUI();

    void OnFirstFrame() override;

private:
    void OnShown() override;
    void OnHidden() override;
};
