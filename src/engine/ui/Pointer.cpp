/*
 * Turns each frame's input into calls on pointer handlers, for one pointer: the first finger, or
 * the mouse when there are no touches. `Dispatch` runs a shared dispatcher that finds the object
 * under the pointer, sends exits and enters, and then handles cancel, press, drag, release and
 * wheel in that order. What it found stays in `hit` between frames, while the press target and the
 * drag handler are remembered from the press until it ends. The queries in `UiPointer` go through
 * the same hit test.
 */
#include "engine/ui/Pointer.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace {

// What lies under a resting pointer seldom changes, so it is not looked up in every frame.
constexpr double RestingLookSeconds = 0.5;
constexpr float DragThresholdInches = 0.05f;
constexpr float NotchesPerWheelUnit = 10;

// A handler may destroy or add components, so the object is checked anew for each.
template <class Call>
void Send(Ref<SceneObject> object, Call call) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get());
        if (handler && handler->IsRunning()) Guarded([&] { call(*handler); });
    }
}

template <class Accept>
PointerHandler* NearestHandler(const SceneObject* object, Accept accept) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsRunning() && accept(*handler)) return handler;
        }
    }
    return nullptr;
}

SceneObject* PressTargetFrom(const SceneObject* hit) {
    const PointerHandler* handler = NearestHandler(hit, [](const PointerHandler&) { return true; });
    return handler ? &handler->Owner() : nullptr;
}

PointerHandler* DragHandlerFrom(const SceneObject* hit) {
    return NearestHandler(hit, [](const PointerHandler& handler) { return handler.TakesDrags(); });
}

class Dispatcher {
public:
    void Run() {
        const auto& touches = Input::Touches();
        const bool moved = event.position != Input::PointerPosition();
        event.position = Input::PointerPosition();
        // A finger keeps its id through the frame of its release.
        if (!Input::WasReleased()) event.id = touches.empty() ? PointerEvent::Mouse : touches.front().fingerId;
        const float wheel = Input::Axis("Mouse ScrollWheel") * NotchesPerWheelUnit;

        // While the pointer moves, is held or lets go, its target is looked up in every frame; at
        // rest the answer may be up to half a second old.
        const bool busy = moved || wheel != 0 || Input::IsHeld() || Input::WasReleased();
        if (busy || Time::RealNow() >= nextLook) Look();

        // Comes before the press, so that one beginning on a system canvas in this very frame
        // isn't cut short by the pause. With nothing pressed, cancelling sends nothing.
        if (Input::WasCancelled() || (!pressedOnSystem && Application::IsPaused())) Cancel();
        if (Input::WasPressed()) Press();
        // Ahead of the release, so the last movement reaches the handler before `OnDragEnd`.
        if (moved && (Input::IsHeld() || Input::WasReleased())) Drag();
        if (Input::WasReleased()) Release();
        if (wheel != 0) {
            if (PointerHandler* handler = DragHandlerFrom(hit.Get())) handler->OnWheel(wheel);
        }
    }

    // As found before any handler ran: a button that hides itself has still taken its press.
    bool overUi = false;
    PointerEvent event;

private:
    void Look() {
        nextLook = Time::RealNow() + RestingLookSeconds;
        hit = UiPointer::HitTest(event.position);
        overUi = static_cast<bool>(hit);

        // The old list is kept for comparison. Going from one button to another in the same panel
        // sends an exit and an enter to the buttons, while the panel is in both lists and hears
        // nothing.
        std::swap(hovered, hoveredBefore);
        hovered.clear();
        for (SceneObject* object = hit.Get(); object; object = object->Parent()) hovered.emplace_back(object);
        const auto lacks = [](const auto& list, const Ref<SceneObject>& object) {
            return std::ranges::find(list, object) == list.end();
        };
        for (const Ref<SceneObject>& object : hoveredBefore) {
            if (lacks(hovered, object)) Send(object, [&](PointerHandler& h) { h.OnPointerExit(event); });
        }
        for (const Ref<SceneObject>& object : hovered) {
            if (lacks(hoveredBefore, object)) Send(object, [&](PointerHandler& h) { h.OnPointerEnter(event); });
        }
    }

    void Press() {
        pressed = PressTargetFrom(hit.Get());
        dragHandler = DragHandlerFrom(hit.Get());
        dragging = false;
        pressPoint = event.position;
        const Canvas* canvas = hit ? hit->GetInParents<Canvas>() : nullptr;
        pressedOnSystem = canvas && canvas->IsSystem();
        Send(pressed, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
    }

    void Drag() {
        if (!dragHandler || !dragHandler->IsRunning()) return;
        if (!dragging) {
            // At 160 dots per inch the threshold is 8 pixels, so a slight tremble still ends as a
            // click.
            if (glm::distance(event.position, pressPoint) < DragThresholdInches * Screen::Dpi()) return;
            dragging = true;
            // The drag starts from the press point, and the `OnDrag` below brings the current
            // position, so the distance covered under the threshold isn't lost.
            dragHandler->OnDragBegin({pressPoint, event.id});
            // When an ancestor takes the drag, a button inside it gets a cancel and then neither
            // an up nor a click. If the pressed object drags itself, it keeps the press and still
            // gets its up.
            if (pressed != &dragHandler->Owner()) CancelPressed();
        }
        if (dragHandler) Guarded([&] { dragHandler->OnDrag(event); });
    }

    void Release() {
        const Ref<SceneObject> released = std::exchange(pressed, nullptr);
        // Decided before any handler runs, since `EndDrag` clears `dragging` and handlers may
        // change what is under the pointer. After a cancel `released` is null, and sending to it
        // does nothing.
        const bool clicked = !dragging && released == PressTargetFrom(hit.Get());
        EndDrag();
        Send(released, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
        if (clicked) Send(released, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
    }

    void Cancel() {
        EndDrag();
        CancelPressed();
    }

    void CancelPressed() {
        // The target is cleared before its handlers run, so a later release can't reach them as
        // well.
        Send(std::exchange(pressed, nullptr), [](PointerHandler& handler) { handler.OnPointerCancel(); });
    }

    void EndDrag() {
        if (dragging && dragHandler) dragHandler->OnDragEnd();
        dragging = false;
        dragHandler = nullptr;
    }

    double nextLook = 0;
    Ref<SceneObject> hit;
    std::vector<Ref<SceneObject>> hovered; // `hit` and its ancestors
    std::vector<Ref<SceneObject>> hoveredBefore;

    Ref<SceneObject> pressed;
    Ref<PointerHandler> dragHandler;
    Vec2 pressPoint;
    bool pressedOnSystem = false;
    bool dragging = false;
};

auto& dispatcher = ProcessWide<Dispatcher>();

} // namespace

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        // A disabled group doesn't count, and neither does one that only fades. One group that
        // forbids input is enough, however far up it is.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

SceneObject* UiPointer::HitTest(Vec2 screenPoint) {
    SceneObject* top = nullptr;
    int topOrder = 0;
    Canvas::Overlays().ForEach([&](const Canvas& canvas) {
        if (Application::IsPaused() && !canvas.IsSystem()) return;
        // Only a lower order is skipped, so among canvases of equal order that are hit, the one
        // enabled last wins.
        if (top && canvas.sortingOrder < topOrder) return;
        if (SceneObject* hit = canvas.HitTest(screenPoint)) {
            top = hit;
            topOrder = canvas.sortingOrder;
        }
    });
    return top;
}

SceneObject* UiPointer::PressTarget(Vec2 screenPoint) {
    return PressTargetFrom(HitTest(screenPoint));
}

bool UiPointer::IsOverUi(int pointerId) {
    // The dispatched pointer has its answer stored; another finger needs a hit test of its own. An
    // id that matches no touch, such as the default mouse id while a finger is down, gets the
    // stored answer.
    if (pointerId != dispatcher.event.id) {
        for (const Touch& touch : Input::Touches()) {
            if (touch.fingerId == pointerId) return HitTest(touch.position) != nullptr;
        }
    }
    return dispatcher.overUi;
}

void UiPointer::Dispatch() {
    dispatcher.Run();
}
