/*
 * Wires the two buttons: one just closes the popup, the other opens the game's web page and then
 * closes it.
 */
#include "shell/popups/RateUI.hpp"

#include "engine/device/Device.hpp"
#include "shell/popups/StoreLinks.hpp"

void RateUI::OnFirstFrame() {
    Bind(*nopeButton, "_NopeButton", [this] { Hide(); });
    Bind(*rateButton, "_RateButton", [this] { OnRate(); });
}

void RateUI::OnRate() {
    Device::OpenLink(StoreLinks::GameWebPage());
    Hide();
}
