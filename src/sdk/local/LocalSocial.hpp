#pragma once

#include "engine/core/MainThread.hpp"
#include "sdk/SocialClient.hpp"
#include "sdk/local/ServiceFault.hpp"

// There is no network to tell, and no page of one that could cover the game.
class LocalSocial final : public SocialClient {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)>) override {
        MainThread::Post([this, onInitialized] {
            initialized = !LocalServices::IsFailing(ServiceFault::SocialInit);
            onInitialized();
        });
    }
    void ActivateApp() override {}

private:
    bool initialized = false;
};
