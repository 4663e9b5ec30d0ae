/*
 * Declares the message screen and its items, which are reused once their objects are inactive.
 */
#pragma once

#include <string>
#include <vector>

#include "board/framework_ui/screens/UIScreen.hpp"
#include "engine/core/Math.hpp"

class Label;

// A stack of short messages that pop up and fade, on real time.
class UIMessage final : public UIScreen {
public:
    // Holds references to one message object and its parts, so a copy still refers to the same
    // object.
    struct UIMsgItem {
        explicit UIMsgItem(SceneObject& obj);

        Ref<SceneObject> rootObj;
        Ref<CanvasGroup> canvasG;
        Ref<Label> label;
    };

    static void DisplayMessage(const std::string& msg);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    Ref<SceneObject> messageObj;
    Vec3 scale{1, 1, 1};
    // Factor on `scale` at the peak of the pop, before the item settles back.
    float scaleZoomed = 1.15f;

private:
    const UIMsgItem& AddItem();
    Routine Display(UIMsgItem item);

    std::vector<UIMsgItem> msgList;

    FIELDS(UIMessage, Component, messageObj, scale, scaleZoomed)
};
