/*
 * Maintains a short list of boxes that don't overlap. `Add` absorbs every box the new one meets,
 * and if the list is then too long, merges the cheapest pair and adds the result again.
 */
#include "engine/gl/ChangedAreas.hpp"

#include <limits>
#include <tuple>

#include <glm/common.hpp>

namespace {

PixelArea Union(const PixelArea& one, const PixelArea& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

bool Overlap(const PixelArea& one, const PixelArea& other) {
    return !PixelArea{glm::max(one.min, other.min), glm::min(one.max, other.max)}.IsEmpty();
}

long long Pixels(const PixelArea& area) {
    const glm::ivec2 size = area.max - area.min;
    // Widened before multiplying, so that large areas don't overflow an int.
    return static_cast<long long>(size.x) * size.y;
}

} // namespace

void ChangedAreas::Add(PixelArea area) {
    if (area.IsEmpty()) return;
    for (auto overlapping = boxes.begin(); overlapping != boxes.end();) {
        if (Overlap(area, *overlapping)) {
            // The union may reach boxes already passed, so the search begins again.
            area = Union(area, *overlapping);
            boxes.erase(overlapping);
            overlapping = boxes.begin();
        } else {
            ++overlapping;
        }
    }
    boxes.push_back(area);
    if (boxes.size() <= MaxBoxes) return;

    std::size_t first = 0, second = 1;
    long long leastAdded = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // Two 10 by 10 boxes side by side with a gap of 10 have a union of 300 pixels, so
            // merging them adds 100.
            const long long added = Pixels(Union(boxes[i], boxes[j])) - Pixels(boxes[i]) - Pixels(boxes[j]);
            if (added < leastAdded) std::tie(first, second, leastAdded) = std::tuple(i, j, added);
        }
    }
    const PixelArea merged = Union(boxes[first], boxes[second]);
    // `second` is the higher index; erasing it first leaves `first` valid.
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
    // The union may overlap a third box. The list is now below `MaxBoxes`, so this call can't
    // merge a pair again.
    Add(merged);
}
