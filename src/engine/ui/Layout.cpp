/*
 * Places the children of enabled layouts inside their parent's rectangle. A pass measures the
 * children as one block, resizes the rectangle if `fit` is set, and only then moves the children,
 * because their places depend on the final bounds. `ApplyAll` repeats this over the shared list of
 * enabled layouts until sizes settle or the rounds run out.
 */
#include "engine/ui/Layout.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace {

auto& layouts = ProcessWide<LiveList<Layout>>();

template <class Visit>
void ForEachItem(const SceneObject& parent, Visit visit) {
    for (const SceneObject* child : parent.Children()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        if (UiRect* item = child->Get<UiRect>()) visit(*item);
    }
}

// Bounds are measured from the pivot, so an item 100 wide with a centred pivot has its minimum at
// -50, and a corner at 0 puts its position at 50.
void MoveCorner(const UiRect& item, Vec2 bottomLeft) {
    const Vec2 pivot = bottomLeft - item.Bounds().min;
    item.Owner().SetLocalPosition({pivot, item.Owner().LocalPosition().z});
}

} // namespace

void Layout::Apply() {
    Arrange(UiRect::Of(Owner()));
}

void Layout::ApplyAll() {
    Canvas::FollowScreen();
    // A layout that fits itself changes what the one around it has to place, so a change calls for another round.
    constexpr int MaxRounds = 4;
    bool resized = true;
    for (int round = 0; resized && round < MaxRounds; ++round) {
        resized = false;
        layouts.ForEach([&](Layout& layout) {
            UiRect& rect = UiRect::Of(layout.Owner());
            const Vec2 before = rect.Size();
            layout.Arrange(rect);
            resized |= rect.Size() != before;
        });
    }
}

void Layout::OnEnabled() {
    layouts.Add(*this, link);
}

void Layout::OnDisabled() {
    layouts.Remove(link);
}

Vec2 Layout::Aligned(const UiRect& rect, Vec2 size) const {
    const Rect bounds = rect.Bounds();
    return bounds.min + padding + (bounds.Size() - 2.f * padding - size) * AnchorSpan(align).Centre();
}

void Layout::ArrangeLine(UiRect& rect, int axis) const {
    Vec2 block;
    ForEachItem(Owner(), [&](const UiRect& item) { block[axis] += item.Size()[axis] + spacing[axis]; });
    // The sum has a gap after the last item too: sizes 100 and 50 with a gap of 10 add up to 170,
    // and 160 remains. Without items the clamp keeps the block at zero.
    block[axis] = std::max(0.f, block[axis] - spacing[axis]);
    if (fit) {
        Vec2 size = rect.Size();
        size[axis] = block[axis] + 2 * padding[axis];
        rect.SetSize(size);
    }

    const float start = Aligned(rect, block)[axis];
    float taken = 0;
    ForEachItem(Owner(), [&](const UiRect& item) {
        const Vec2 size = item.Size();
        Vec2 corner = Aligned(rect, size);
        // With y up, a column fills its block from the top: in a height of 160, items of 100 and
        // 50 with a gap of 10 get offsets 60 and 0.
        corner[axis] = start + (axis == 0 ? taken : block.y - taken - size.y);
        MoveCorner(item, corner);
        taken += size[axis] + spacing[axis];
    });
}

void GridLayout::Arrange(UiRect& rect) {
    int count = 0;
    ForEachItem(Owner(), [&](const UiRect&) { ++count; });
    // At least one unit, so the division below is never by zero.
    const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));
    // The last column needs no gap, hence the added spacing: a width of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3.
    const int fitting = static_cast<int>((rect.Size().x - 2 * padding.x + spacing.x) / pitch.x);
    const int across = std::max(1, std::min(count, columns > 0 ? columns : fitting));
    const int down = (count + across - 1) / across;
    const Vec2 block = glm::max(Vec2(across, down) * pitch - spacing, Vec2{});
    if (fit) rect.SetHeight(block.y + 2 * padding.y);

    const Vec2 first = Aligned(rect, block) + Vec2(0, block.y - cellSize.y);
    int index = 0;
    ForEachItem(Owner(), [&](UiRect& item) {
        item.SetSize(cellSize);
        MoveCorner(item, first + Vec2(index % across, -(index / across)) * pitch);
        ++index;
    });
}
