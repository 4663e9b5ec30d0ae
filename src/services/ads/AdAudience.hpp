#pragma once

#include "engine/core/Object.hpp"
#include "services/Segments.hpp"

// What the adverts know of the player.
class AdAudience {
public:
    struct Watched {
        int rewarded = 0;
        int interstitials = 0;
    };

    // The attached player; without one, a guest of the default segment.
    static AdAudience& Current();

    virtual int TestSegment() const = 0;
    // A tester gets every reward at once and sees no interstitial.
    virtual bool IsTest() const = 0;
    virtual Watched AdsWatched() const = 0;
    virtual void CountRewarded() = 0;
    virtual void CountInterstitial() = 0;

    bool IsVariantSegment() const { return TestSegment() == Segment1331::Id; }

protected:
    ~AdAudience() = default;

    // Makes this the current one for as long as `self` lives.
    void Attach(const Object& self);
};
