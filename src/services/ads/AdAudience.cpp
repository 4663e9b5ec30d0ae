/*
 * Keeps the one audience the adverts consult: the object that attached itself last, while it
 * lives, and otherwise a built-in guest with its own counters.
 */
#include "services/ads/AdAudience.hpp"

#include "engine/core/ProcessWide.hpp"

namespace {

class Guest final : public AdAudience {
public:
    int TestSegment() const override { return Segment1330::Id; }
    bool IsTest() const override { return false; }
    Watched AdsWatched() const override { return watched; }
    void CountRewarded() override { ++watched.rewarded; }
    void CountInterstitial() override { ++watched.interstitials; }

private:
    Watched watched;
};

Guest& guest = ProcessWide<Guest>();
AdAudience*& attached = ProcessWide<AdAudience*>();
Object::Id& attachedId = ProcessWide<Object::Id>();

} // namespace

AdAudience& AdAudience::Current() {
    // `attached` is not cleared when its object goes, so the id must be checked before the pointer
    // is followed.
    return attached && attachedId.IsLive() ? *attached : guest;
}

void AdAudience::Attach(const Object& self) {
    attached = this;
    attachedId = self.GetId();
}
