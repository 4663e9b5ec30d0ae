/*
 * Wraps scene objects whose children are found by fixed names, and routes their pointer events to
 * callbacks. `Init` fills the references, and the setters skip a missing child or component. A
 * button's press passes through the `UIItemCallback` that `SetCallback` puts on the root, where
 * the action from `Bind` checks whether the button is interactable. `TouchConfirmation` compares
 * root objects to tell a second tap from a first.
 */
#include "board/framework_ui/widgets/UIObject.hpp"

#include "board/framework_ui/UIControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"

namespace {

template <class T>
T* OnChild(const SceneObject& parent, std::string_view name) {
    const SceneObject* child = parent.FindChild(name);
    return child ? child->Get<T>() : nullptr;
}

} // namespace

UIObject::UIObject(SceneObject& obj) : rootObj(obj) {
    // Virtual dispatch does not reach a derived class from a constructor; the qualified name makes
    // plain which version runs.
    UIObject::Init();
}

void UIObject::Init() {
    if (!rootObj) {
        LogWarning("Unassgined rootObj");
        return;
    }
    rectT = UiRect::Of(*rootObj);
    imgMain = OnChild<Image>(*rootObj, "Image");
    lbMain = OnChild<Label>(*rootObj, "Text");
}

void UIObject::SetCallback(Callback enter, Callback exit, CallbackInputDependent down, CallbackInputDependent up) {
    // One component is reused by later calls, and each call replaces all four callbacks: an empty
    // argument removes the earlier one. `cancelCB` is left alone.
    itemCallback = rootObj->GetOrAdd<UIItemCallback>();
    itemCallback->enterCB = std::move(enter);
    itemCallback->exitCB = std::move(exit);
    itemCallback->downCB = std::move(down);
    itemCallback->upCB = std::move(up);
}

void UIObject::SetActive(bool flag) const {
    if (rootObj) rootObj->SetActive(flag);
}

bool UIObject::IsActive() const {
    return rootObj && rootObj->IsActiveSelf();
}

void UIObject::SetText(std::string_view text) const {
    if (lbMain) lbMain->SetText(text);
}

void UIObject::SetIcon(Ref<Sprite> icon) const {
    if (imgMain) imgMain->sprite = icon;
}

void UIObject::SetSound(Ref<SoundClip> eClip, Ref<SoundClip> dClip) {
    itemCallback = rootObj->GetOrAdd<UIItemCallback>();
    itemCallback->useCustomClip = true;
    itemCallback->enterClip = eClip;
    itemCallback->downClip = dClip;
}

void UIObject::DisableSound(bool disableHover, bool disablePress) {
    itemCallback = rootObj->GetOrAdd<UIItemCallback>();
    if (disableHover) itemCallback->enterClip = nullptr;
    if (disablePress) itemCallback->downClip = nullptr;
}

UIButton::UIButton(SceneObject& obj) {
    // Set here and not through the base constructor, which would look up the base's children a
    // first time before `UIButton::Init` does it again.
    rootObj = obj;
    UIButton::Init();
}

void UIButton::Init() {
    UIObject::Init();
    if (!rootObj) return;
    button = rootObj->Get<Button>();
    canvasG = rootObj->Get<CanvasGroup>();
    lbAlt = OnChild<Label>(*rootObj, "TextAlt");
    lbAlt2 = OnChild<Label>(*rootObj, "TextAlt2");
    imgAlt = OnChild<Image>(*rootObj, "ImageAlt");
    imgHovered = OnChild<Image>(*rootObj, "Hovered");
    imgDisabled = OnChild<Image>(*rootObj, "Disabled");
    imgHighlight = OnChild<Image>(*rootObj, "Highlight");
}

void UIButton::Bind(std::function<void()> action) {
    if (!rootObj) return;
    // Has to precede the lambda, which copies `button` as it is at that moment.
    Init();
    // Captures the button reference and not `this`, so the wrapper may be copied, moved or
    // destroyed while the callback stays on the object. The check runs at each press, so a later
    // `SetInteractable` counts. An object without a `Button` always runs the action.
    SetCallback({}, {}, [button = button, action = std::move(action)](SceneObject&, int) {
        if (!button || button->IsInteractable()) action();
    });
}

bool UIButton::IsInteractable() const {
    return !button || button->IsInteractable();
}

void UIButton::SetInteractable(bool flag) const {
    if (button) button->interactable = flag;
}

void UIButton::SetHighlight(bool flag) const {
    if (imgHighlight) imgHighlight->Owner().SetActive(flag);
}

void UIButton::ShowAltImage(bool flag) const {
    if (imgAlt) imgAlt->Owner().SetActive(flag);
}

bool TouchConfirmation::Confirms(const UIButton& pressed) {
    if (!UIControl::InTouchMode()) return true;
    // Compared before `Clear` empties `selected`. Taps on A, B, B give false, false, true; a
    // further tap on B gives false again, since a confirmation leaves nothing selected.
    const bool again = selected.rootObj == pressed.rootObj;
    Clear();
    if (!again) {
        selected = pressed;
        selected.SetHighlight(true);
    }
    return again;
}

void TouchConfirmation::Clear() {
    // The highlight goes off first, while the reference to its image is still there.
    selected.SetHighlight(false);
    selected = {};
}
