#pragma once

struct UIButton;

// Binds the perk, fast-forward and pause buttons of a display, as far as it has them.
void BindControlButtons(UIButton& perk, UIButton& fastForward, UIButton& pause);
