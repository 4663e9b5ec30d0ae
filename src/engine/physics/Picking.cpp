/*
 * Carries a primary press from the pointer to the object under it. `Dispatch` remembers that
 * object from press to release, so later hooks reach it wherever the pointer goes. It relies on
 * the frame's input having been read and the UI having been asked first.
 */
#include "engine/physics/Picking.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/device/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

auto& pressed = ProcessWide<Ref<SceneObject>>();

void Tell(Ref<SceneObject> object, void (PressReceiver::*hook)()) {
    // By index: a receiver may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        // The nearest collider takes the press even if its object has no receiver, and so shields
        // what lies behind.
        Component& component = *object->Components()[i];
        auto* receiver = dynamic_cast<PressReceiver*>(&component);
        if (receiver && component.IsRunning()) Guarded([&] { (receiver->*hook)(); });
    }
}

SceneObject* UnderPointer() {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = Physics::CastRay(camera->ScreenRay(Input::PointerPosition()));
    return hit ? hit->object : nullptr;
}

} // namespace

void Picking::Dispatch(bool pointerOnUI) {
    // Nothing is dispatched under an overlay, so the end of a press may have gone by unseen.
    const bool goesOn = !Input::WasCancelled() && !Input::WasPressed() && (Input::IsHeld() || Input::WasReleased());
    // Comes before a new press is taken, so that a leftover one is cancelled first. The object is
    // forgotten before its hooks run.
    if (!goesOn) Tell(std::exchange(pressed, nullptr), &PressReceiver::OnPressCancelled);

    if (Input::WasPressed() && !pointerOnUI) {
        pressed = UnderPointer();
        Tell(pressed, &PressReceiver::OnPress);
    }
    if (Input::WasReleased()) {
        Tell(std::exchange(pressed, nullptr), &PressReceiver::OnRelease);
    } else {
        Tell(pressed, &PressReceiver::OnPressHeld);
    }
}
