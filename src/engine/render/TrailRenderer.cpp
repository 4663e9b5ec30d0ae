#include "engine/render/TrailRenderer.hpp"

#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> points{Owner().Position()};
    const double oldest = Time::Now() - seconds;
    double newer = Time::Now();
    for (auto mark = marks.rbegin(); mark != marks.rend() && newer > oldest; ++mark) {
        // The tail slides between two marks instead of jumping from one to the next.
        const double kept = mark->time < oldest ? (newer - oldest) / (newer - mark->time) : 1;
        points.push_back(Lerp(points.back(), mark->position, static_cast<float>(kept)));
        newer = mark->time;
    }
    return points;
}

// Room for a mark a frame, so that a trail under way allocates nothing.
void TrailRenderer::OnCreated() {
    marks.reserve(static_cast<std::size_t>(std::min(seconds, 2.f) * 60) + 4);
}

void TrailRenderer::OnFrame() {
    const Vec3 position = Owner().Position();
    if (marks.empty() || Distance(marks.back().position, position) >= minDistance) {
        marks.push_back({position, Time::Now()});
    }
    while (marks.size() > 1 && marks[1].time < Time::Now() - seconds) marks.erase(marks.begin());
}

void TrailRenderer::Draw(DrawList& list, const Viewpoint& view) {
    DrawStrip(list, view, Points(), false);
}
