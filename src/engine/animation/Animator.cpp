/*
 * Works out what a graph is playing from start times alone. `entered` holds the last stored state
 * and when it began; CurrentStay derives the present state from it, the graph and the clock, and
 * StatePlayhead turns that into a clip and seconds. The parameter setters go through
 * TakeTransition, which stores the derived state before it moves on from it. An overlay runs
 * beside the state with a start time of its own.
 */
#include "engine/animation/Animator.hpp"

#include <utility>

#include "engine/core/Time.hpp"

namespace {

// How long a state with nothing to play lasts before its `next`.
constexpr float EmptyStateSeconds = 0.02f;

auto& runningAnimators = ProcessWide<LiveList<Animator>>();

} // namespace

LiveList<Animator>& Animator::Running() {
    return runningAnimators;
}

void Animator::OnEnabled() {
    // Only the time restarts. The state is kept, so one that was chosen while inactive plays from
    // its beginning.
    entered.since = Now();
    runningAnimators.Add(*this, link);
}

void Animator::OnDisabled() {
    runningAnimators.Remove(link);
    Rewind();
}

void Animator::SetTrigger(ParameterName name) {
    const int parameter = graph ? graph->FindParameter(name) : AnimatorGraph::None;
    if (parameter != AnimatorGraph::None) TakeTransition(parameter, 1);
}

void Animator::SetFloat(ParameterName name, float value) {
    const int parameter = graph ? graph->FindParameter(name) : AnimatorGraph::None;
    // The value is stored even if no transition takes it, and setting the same value again
    // triggers nothing.
    if (parameter != AnimatorGraph::None && std::exchange(values[parameter], value) != value) {
        TakeTransition(parameter, value);
    }
}

float Animator::Parameter(ParameterName name) const {
    const int parameter = graph ? graph->FindParameter(name) : AnimatorGraph::None;
    return parameter == AnimatorGraph::None ? 0 : values[parameter];
}

std::string_view Animator::StateName() const {
    return graph ? std::string_view(graph->states[CurrentStay().state].name) : std::string_view();
}

Animator::Playhead Animator::StatePlayhead() const {
    if (!graph) return {};
    const Stay stay = CurrentStay();
    const AnimatorGraph::State& state = graph->states[stay.state];
    const KeyframeClip* clip = ClipOf(state);
    if (!clip) return {};
    const double seconds = std::max(Now() - stay.since, 0.0) * state.speed;
    return {clip, static_cast<float>(clip->loop ? std::fmod(seconds, clip->length) : seconds)};
}

Animator::Playhead Animator::OverlayPlayhead() const {
    const float seconds = static_cast<float>(Now() - overlaySince);
    return overlay && seconds < overlay->length ? Playhead{overlay, seconds} : Playhead{};
}

void Animator::SetGraph(AnimatorGraph* value) {
    graph = value;
    Rewind();
}

void Animator::OverrideClip(const std::string& placeholder, KeyframeClip& clip) {
    overrides[placeholder] = clip;
}

void Animator::SetUnscaled(bool value) {
    const double before = Now();
    unscaled = value;
    // Shifting both start times by the gap between the clocks keeps each clip where it was: if the
    // clock jumps from 5 to 8, a start at 4 becomes 7, still one second in.
    entered.since += Now() - before;
    overlaySince += Now() - before;
}

double Animator::Now() const {
    return unscaled ? Time::RealNow() : Time::Now();
}

const KeyframeClip* Animator::ClipOf(const AnimatorGraph::State& state) const {
    const auto replacement = overrides.find(state.placeholder);
    return replacement == overrides.end() ? state.clip.Get() : replacement->second.Get();
}

// Follows `next` through every state that has run out since the last transition.
Animator::Stay Animator::CurrentStay() const {
    for (Stay stay = entered;;) {
        const AnimatorGraph::State& state = graph->states[stay.state];
        if (state.nextIndex == AnimatorGraph::None) return stay;
        const KeyframeClip* clip = ClipOf(state);
        // The next state begins at the computed end, not at the time of asking, so late calls lose
        // nothing. A clip of 1 second at speed 2, entered at 10, ends at 10.5; asked at 10.7, the
        // next state is already 0.2 seconds in.
        const double end = stay.since + (clip ? clip->length / state.speed : EmptyStateSeconds);
        if (Now() < end) return stay;
        stay = {state.nextIndex, end};
    }
}

void Animator::TakeTransition(int parameter, float value) {
    // Stores the state that `next` has led to by now, so that `final` and `from` are tested
    // against what is really playing.
    entered = CurrentStay();
    const AnimatorGraph::State& state = graph->states[entered.state];
    if (state.final) return;

    for (const AnimatorGraph::Overlay& candidate : graph->overlays) {
        if (candidate.parameterIndex != parameter) continue;
        // This replaces an overlay under way, and the search for a transition still goes on.
        overlay = candidate.clip.Get();
        overlaySince = Now();
    }
    for (const AnimatorGraph::Transition& transition : graph->transitions) {
        if (transition.parameterIndex != parameter || value < transition.min || value > transition.max) continue;
        if (!transition.from.empty() && std::ranges::count(transition.from, state.name) == 0) continue;
        entered = {transition.toIndex, Now()};
        return;
    }
}

void Animator::Rewind() {
    // Overridden clips stay; only the parameters, the state and the overlay start over.
    values = {};
    entered = {0, Now()};
    overlay = nullptr;
}
