/*
 * Keeps one process-wide attachment, replaced by each `Attach`. Once its owner is gone, `Current`
 * falls back to the do-nothing screens, so callers need no null check.
 */
#include "level_flow/BattleScreens.hpp"

#include "engine/core/ProcessWide.hpp"

namespace {

struct Attachment {
    BattleScreens* screens = nullptr;
    Object::Id owner;
};

auto& attached = ProcessWide<Attachment>();
auto& noScreens = ProcessWide<BattleScreens>();

} // namespace

BattleScreens& BattleScreens::Current() {
    return attached.screens && attached.owner.IsLive() ? *attached.screens : noScreens;
}

void BattleScreens::Attach(BattleScreens& screens, const Object& owner) {
    attached = {&screens, owner.GetId()};
}
