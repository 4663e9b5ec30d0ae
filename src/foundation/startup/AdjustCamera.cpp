#include "foundation/startup/AdjustCamera.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

struct Pose {
    Vec3 position;
    Vec3 rotation;
};

struct Fit {
    float ratio;
    float orthographicSize;
    std::optional<Pose> pose;
};

constexpr float OtherSize = 5.11f;

// The reference shape, which the battle's screens and field are laid out for.
constexpr Fit SixteenByNine{1.78f, 5.5f, Pose{{9.5f, 17, 8}, {55, -142.5f, 0}}};

constexpr std::array<Fit, 13> Fits{{
    {1.25f, 4.22f},
    // The screens keep their share of the height below 16:9, so a tablet needs the field as 16:9 shows it, and sees
    // more land at its sides. Seen from lower down and closer in, its board would be squashed under the HUD.
    {1.33f, SixteenByNine.orthographicSize, SixteenByNine.pose},
    {1.44f, 5.11f, Pose{{4.58f, 4.8f, 1.79f}, {51.519f, -147.814f, 0}}},
    {1.5f, 4.88f},
    {1.6f, 5.11f},
    {1.67f, 5.55f},
    {1.77f, 5.11f, Pose{{4.58f, 4.4f, 1.79f}, {51.519f, -147.814f, 0}}},
    SixteenByNine,
    {2.0f, 5.99f},
    {2.06f, 6.66f},
    {2.16f, 7.22f},
    {2.17f, 7.22f},
    // The tallest phone that the field is laid out for, whose view is the narrowest; any other size fits it too.
    {2.22f, OtherSize},
}};

// A taller screen than any of the fits sees as much of the field's width as the tallest of them, and more of the land
// above and below, where a fit for some shorter screen would cut the board off at its sides.
constexpr Fit Tallest = *std::ranges::max_element(Fits, {}, &Fit::ratio);

float OrthographicSize(const Fit& fit) {
    if (fit.ratio <= Tallest.ratio) return fit.orthographicSize;
    const float ratio = Screen::Size().y / Screen::Size().x;
    return Tallest.orthographicSize / Tallest.ratio * ratio;
}

} // namespace

void AdjustCamera::Validate() const {
    if (!Owner().Get<Camera>()) throw ContentError("needs a Camera on its object");
}

void AdjustCamera::OnCreated() {
    aspect = Screen::RoundedAspect();
    LogInfo("Height: {}, Width: {}, Aspect : {}", Screen::Height(), Screen::Width(), aspect);

    const auto row = std::ranges::find(Fits, aspect, &Fit::ratio);
    const Fit fit = row == Fits.end() ? Fit{aspect, OtherSize} : *row;
    Owner().Get<Camera>()->orthographicSize = OrthographicSize(fit);
    if (fit.pose) {
        Owner().SetLocalPosition(fit.pose->position);
        Owner().SetLocalRotation(Euler(fit.pose->rotation));
    }
}
