#pragma once

enum class BannerPositiontype { None, Top, Bottom };

// An A/B test group. The player record keeps only its number, and any number but the variant's is the default group.
class SegmentBase {
public:
    virtual ~SegmentBase() = default;

    virtual int SegmentNum() const = 0;
    virtual BannerPositiontype BannerPosition() const { return BannerPositiontype::None; }
};

class Segment1330 final : public SegmentBase {
public:
    static constexpr int Id = 1330;

    int SegmentNum() const override { return Id; }
    BannerPositiontype BannerPosition() const override { return BannerPositiontype::Bottom; }
};

// The variant: its banner is at the top, it has no medium rectangles, and interstitials come only when a stage ends.
class Segment1331 final : public SegmentBase {
public:
    static constexpr int Id = 1331;

    int SegmentNum() const override { return Id; }
    BannerPositiontype BannerPosition() const override { return BannerPositiontype::Top; }
};
