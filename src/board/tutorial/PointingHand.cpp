#include "board/tutorial/PointingHand.hpp"

#include <algorithm>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"

namespace {

using Side = CaptionLayout::Side;

// In canvas units. The fingertip rests this far inside the button's edge; Animations/UI/PokeClip draws the hand back
// this far.
constexpr float TipInside = 14;
constexpr float PokeTravel = 44;

// Where the arm stands for a hand that comes from a side of the button, and how far it is turned from the pose for
// that direction.
struct Turn {
    Side side;
    Vec2 from;
    float degrees;
};

constexpr Turn Turns[] = {
    {Side::Above, {0, 1}, 0},
    {Side::Below, {0, -1}, 180},
    {Side::Left, {-1, 0}, 90},
    {Side::Right, {1, 0}, -90},
};

const Turn& TurnFrom(Side side) {
    return *std::ranges::find(Turns, side, &Turn::side);
}

} // namespace

PointingHand::PointingHand(UiRect& arm, const UiRect& palm, float upright, float scale)
    : arm(arm), palm(palm), upright(upright), scale(scale) {}

// The arm's place and turn are the same whether it is turned or only asked about, so the two agree.
Rect PointingHand::ReachFrom(Side side, const Rect& button) const {
    const Pose pose = PoseFrom(side, button);
    const SceneObject& armObject = arm.Owner();
    // Where the arm's anchors put its anchored position in its parent, which no pose moves.
    const Vec2 anchorPoint = Vec2(armObject.LocalPosition()) - arm.AnchoredPosition();
    const Vec3 position(pose.anchoredPosition + anchorPoint, armObject.LocalPosition().z);
    const Quat turn = Euler({0, 0, pose.degrees});
    const Mat4 palmToWorld = armObject.Parent()->WorldMatrix() * Compose(position, turn, armObject.LocalScale()) *
                             palm.Owner().LocalMatrix();
    const Rect bounds = palm.Bounds();
    Rect now{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2& corner :
         {bounds.min, Vec2{bounds.min.x, bounds.max.y}, bounds.max, Vec2{bounds.max.x, bounds.min.y}}) {
        const Vec2 onScreen(palmToWorld * Vec4(corner, 0, 1));
        now.min = glm::min(now.min, onScreen);
        now.max = glm::max(now.max, onScreen);
    }
    // Wherever the poke has drawn the hand back to.
    const Vec3 back = armObject.Parent()->Rotation() * turn * Vec3{0, PokeTravel * scale, 0};
    return CaptionLayout::Swept(now, Vec2(back));
}

void PointingHand::PointFrom(Side side, const Rect& button) const {
    const Pose pose = PoseFrom(side, button);
    arm.SetAnchoredPosition(pose.anchoredPosition);
    arm.Owner().SetLocalRotation(Euler({0, 0, pose.degrees}));
}

// A hand that comes from above keeps the scene's pose, aslant and to the right of the fingertip, and one from below is
// that pose turned round the button's middle. Beside the button, where the room is low, the hand lies level.
PointingHand::Pose PointingHand::PoseFrom(Side side, const Rect& button) const {
    const Turn& turn = TurnFrom(side);
    const Vec2 half = button.Size() / (2 * scale);
    const bool isUpright = turn.from.x == 0;
    const float depth = (isUpright ? half.y : half.x) - TipInside;
    const Vec2 sideways = isUpright ? Vec2{turn.from.y * half.x / 2, 0} : Vec2{};
    const float straightDown = 180;
    return {turn.from * depth + sideways, (isUpright ? upright : straightDown) + turn.degrees};
}
