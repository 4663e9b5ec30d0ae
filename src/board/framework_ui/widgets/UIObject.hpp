#pragma once

#include <functional>
#include <string_view>

#include "board/framework_ui/UI.hpp"
#include "board/framework_ui/widgets/UIItemCallback.hpp"
#include "engine/scene/SceneObject.hpp"

class Button;
class Image;
class Label;

// An interface object and those of its children that have well-known names. Any of them may be missing.
struct UIObject {
    UIObject() = default;
    explicit UIObject(SceneObject& obj);
    virtual ~UIObject() = default;

    // Looks the children up.
    virtual void Init();

    void SetCallback(Callback enter, Callback exit, CallbackInputDependent down, CallbackInputDependent up = {});
    void SetActive(bool flag) const;
    bool IsActive() const;
    void SetText(std::string_view text) const;
    void SetIcon(Ref<Sprite> icon) const;

    void SetSound(Ref<SoundClip> eClip, Ref<SoundClip> dClip);
    void DisableSound(bool disableHover, bool disablePress);

    Ref<SceneObject> rootObj;
    Ref<UiRect> rectT;
    Ref<Image> imgMain; // "Image"
    Ref<Label> lbMain;  // "Text"
    Ref<UIItemCallback> itemCallback;

    RECORD_FIELDS(UIObject, rootObj)
};

struct UIButton : UIObject {
    UIButton() = default;
    explicit UIButton(SceneObject& obj);

    void Init() override;
    // Initialises it, and has a press run `action` while it is interactable. Without a `rootObj` nothing happens.
    void Bind(std::function<void()> action);

    bool IsInteractable() const;
    void SetInteractable(bool flag) const;
    void SetHighlight(bool flag) const;
    void ShowAltImage(bool flag) const;

    Ref<Button> button;
    Ref<CanvasGroup> canvasG;
    Ref<Label> lbAlt;        // "TextAlt"
    Ref<Label> lbAlt2;       // "TextAlt2"
    Ref<Image> imgAlt;       // "ImageAlt"
    Ref<Image> imgHovered;   // "Hovered"
    Ref<Image> imgDisabled;  // "Disabled"
    Ref<Image> imgHighlight; // "Highlight"

    FIELDS(UIButton, UIObject)
};

// A wrapper of either kind around a new sibling of `srcObj`.
template <std::derived_from<UIObject> Widget>
Widget CloneWidget(const SceneObject& srcObj, std::string_view name = {}, Vec3 posOffset = {}) {
    return Widget(Vorn::UI::Clone(srcObj, name, posOffset));
}

// In touch mode a first tap only highlights a button, and a second on the same one confirms.
class TouchConfirmation {
public:
    // Always true outside touch mode.
    bool Confirms(const UIButton& pressed);
    void Clear();

private:
    UIButton selected;
};
