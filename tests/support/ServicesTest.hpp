/*
 * Registers the SDK types, then lets a test tap the local services' overlays with real pointer
 * input and feed them remote values from a scratch file.
 */
#pragma once

#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Setting.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"
#include "sdk/SdkTypes.hpp"
#include "sdk/local/LocalServices.hpp"
#include "support/EngineTest.hpp"

// For tests that work the local services as a player would.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() { RegisterSdkTypes(); }

    void TapObject(SceneObject& object) {
        Step();
        Tap(Vec2(UiRect::Of(object).WorldCentre()));
    }

    // "Ad.close", "Consent.accept" or "Consent.decline".
    void TapOverlay(std::string_view name) {
        SceneObject* button = LocalServices::FindButton(name);
        // A failed assertion leaves only this function, so the calling test goes on.
        ASSERT_NE(button, nullptr) << name << " is not on screen";
        TapObject(*button);
    }

    void ServeRemoteValues(std::string_view json) {
        const std::filesystem::path file = scratch.Location() / "remote.json";
        std::ofstream(file) << json;
        // A file address lets the values be fetched without a server.
        Settings::Set("remoteConfig.url", "file://" + file.string());
    }
};
