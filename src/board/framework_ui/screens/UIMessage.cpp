/*
 * Pops up short messages, called directly or through onPopupMessageE. DisplayMessage picks an item
 * whose object is inactive, or adds one, and starts a routine that fades it in, lets it settle and
 * fades it out. Several items can be on screen at once, each with its own routine.
 */
#include "board/framework_ui/screens/UIMessage.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "board/framework_ui/UI.hpp"
#include "engine/animation/Tweens.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "level_flow/Vorn.hpp"

namespace {

constexpr int PreparedItems = 5;
constexpr float PopSeconds = 0.1f;
constexpr float SettleSeconds = 0.25f;
constexpr float StaySeconds = 2.25f;
constexpr float VanishSeconds = 1;

auto& instance = ProcessWide<Ref<UIMessage>>();

} // namespace

UIMessage::UIMsgItem::UIMsgItem(SceneObject& obj)
    : rootObj(obj), canvasG(obj.GetOrAdd<CanvasGroup>()), label(obj.GetInChildren<Label>()) {
    canvasG->interactable = false;
    // Inactive means free: DisplayMessage looks for this state.
    obj.SetActive(false);
}

void UIMessage::DisplayMessage(const std::string& msg) {
    if (!instance) return;
    const auto& list = instance->msgList;
    const auto hidden = std::ranges::find_if(list, [](const UIMsgItem& item) { return !item.rootObj->IsActiveSelf(); });
    const UIMsgItem& item = hidden == list.end() ? instance->AddItem() : *hidden;
    item.label->SetText(msg);
    instance->StartRoutine(instance->Display(item));
}

void UIMessage::OnCreated() {
    UIScreen::OnCreated();
    instance = this;
    // The base made the whole screen transparent; here the items fade by themselves, so their
    // parent stays opaque and lets presses through.
    canvasGroup->alpha = 1;
    canvasGroup->interactable = canvasGroup->blocksPointer = false;
}

void UIMessage::OnEnabled() {
    Vorn::onPopupMessageE.Connect(*this, DisplayMessage);
}

void UIMessage::OnFirstFrame() {
    while (std::ssize(msgList) < PreparedItems) AddItem();
}

void UIMessage::OnDisabled() {
    Vorn::onPopupMessageE.Disconnect(*this);
}

const UIMessage::UIMsgItem& UIMessage::AddItem() {
    // The scene's own object becomes the first item, and later ones are clones of it.
    if (msgList.empty()) return msgList.emplace_back(*messageObj);
    return msgList.emplace_back(Vorn::UI::Clone(*messageObj, fmt::format("TextMessage{}", msgList.size() + 1)));
}

// The item is taken by value because the routine outlives the call: a later AddItem may reallocate
// msgList and leave a reference dangling.
Routine UIMessage::Display(UIMsgItem item) {
    item.rootObj->SetSiblingIndex(item.rootObj->Parent()->ChildCount() - 1);
    item.rootObj->SetLocalScale(scale);
    Vorn::UI::FadeIn(*item.canvasG, PopSeconds, item.rootObj.Get());
    Tweens::Scale(*item.rootObj, scale * scaleZoomed, PopSeconds).SetUnscaled();
    co_await RealSeconds(PopSeconds);
    Tweens::Scale(*item.rootObj, scale, SettleSeconds).SetUnscaled();
    // The settling runs inside this wait, so the fade-out starts about 2.35 seconds after the pop.
    co_await RealSeconds(StaySeconds);
    Vorn::UI::FadeOut(*item.canvasG, VanishSeconds, item.rootObj.Get());
}
