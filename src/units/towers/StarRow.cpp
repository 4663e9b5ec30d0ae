/*
 * Turns a tower's level into a number of stars and a sprite for them, then makes the children of
 * the star group match. Existing stars are reused, absent ones added and surplus ones destroyed
 * before the layout runs for the rest of the frame. `Show` relies on the sprite list that
 * `Validate` demands.
 */
#include "units/towers/StarRow.hpp"

#include <algorithm>

#include "engine/core/Errors.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "foundation/GameUtils.hpp"

namespace {

constexpr int StarsPerTier = 5;
constexpr std::string_view GroupName = "StarGroup";

void AddStar(SceneObject& group) {
    // Copying the first star keeps its looks; an empty group gets a plain one built from scratch.
    if (group.ChildCount() > 0) {
        Instantiate(group.Child(0), &group);
    } else {
        SceneObject& star = SceneObject::Create("Star", &group);
        UiRect::Of(star);
        star.Add<Image>();
    }
}

// The row never changes, so it is laid out once.
Routine LayOutOnce(Ref<Layout> layout) {
    layout->SetEnabled(true);
    co_await EndOfFrame();
    // The layout may have been destroyed during the wait, hence the second look at the reference.
    if (layout) layout->SetEnabled(false);
}

} // namespace

void StarRow::Show(Component& tower, int level, const std::vector<Ref<Sprite>>& starSprites) {
    SceneObject* group = GameUtils::GetChildByName(tower.Owner(), GroupName);
    if (!group) return;

    // Level 7 gives 7 % 5 + 1 = 3 stars of tier 7 / 5 = 1, the second sprite. Levels beyond the
    // last tier keep the last sprite. A negative level can give no stars, but never a negative
    // count.
    const int stars = std::max(level % StarsPerTier + 1, 0);
    const int tier = std::clamp(level / StarsPerTier, 0, static_cast<int>(starSprites.size()) - 1);
    for (int i = 0; i < stars; ++i) {
        // Children are added one at a time, so `i` can reach the count but never pass it.
        if (i == group->ChildCount()) AddStar(*group);
        group->Child(i).GetOrAdd<Image>().sprite = starSprites[static_cast<std::size_t>(tier)];
    }
    for (int i = stars; i < group->ChildCount(); ++i) Destroy(group->Child(i));
    if (Layout* layout = group->Get<Layout>()) tower.StartRoutine(LayOutOnce(layout));
}

// A tower without the group passes whatever its sprites are, since `Show` does nothing for it.
void StarRow::Validate(const SceneObject& tower, const std::vector<Ref<Sprite>>& starSprites) {
    const bool complete = !starSprites.empty() && std::ranges::all_of(starSprites, &Ref<Sprite>::Get);
    if (!complete && GameUtils::GetChildByName(tower, GroupName)) {
        throw ContentError("a tower with a StarGroup needs a sprite in every entry of starSprites, and at least one");
    }
}
