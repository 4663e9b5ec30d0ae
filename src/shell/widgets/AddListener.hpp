#pragma once

#include <functional>
#include <string>

class Button;

namespace Extension {
// Adds a listener that plays the click sound, calls back and then reports the click as `buttonName`, or under the name
// of the button's object if that is empty.
void AddListener(Button& button, std::function<void()> callback, std::string buttonName = {});
} // namespace Extension
