#pragma once

#include <functional>

// Tells a social network that the game is in use. It is called on the main thread and answers there.
class SocialClient {
public:
    virtual ~SocialClient() = default;

    virtual bool IsInitialized() const = 0;
    // `onInitialized` runs whether or not it worked. `onGameShown` runs when the network's own pages cover the game
    // (false) and when they leave again (true).
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};
