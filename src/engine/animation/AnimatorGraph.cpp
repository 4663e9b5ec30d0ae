/*
 * Turns the names in a loaded graph into indexes and checks that the names exist. OnLoaded lists
 * the parameter names first, since FindParameter searches that list, and then resolves states,
 * transitions and overlays, so that an Animator follows plain indexes while it runs. Validate
 * throws ContentError at the first problem it meets.
 */
#include "engine/animation/AnimatorGraph.hpp"

#include <fmt/core.h>

namespace {

template <class Range, class Place>
int IndexIn(const Range& range, Place place) {
    return place == range.end() ? AnimatorGraph::None : static_cast<int>(place - range.begin());
}

} // namespace

int AnimatorGraph::FindParameter(ParameterName name) const {
    return IndexIn(parameterNames, std::ranges::find(parameterNames, name));
}

int AnimatorGraph::FindState(std::string_view name) const {
    return IndexIn(states, std::ranges::find(states, name, &State::name));
}

void AnimatorGraph::OnLoaded() {
    // A parameter's index is its place in the sorted map, and an Animator uses the same index for
    // its own array of values.
    for (const auto& [name, kind] : parameters) parameterNames.emplace_back(std::string_view(name));
    const auto indexOf = [&](std::string_view parameter) { return FindParameter(ParameterName(parameter)); };
    // An empty `next` gives None, because Validate lets no state go without a name.
    for (State& state : states) state.nextIndex = FindState(state.next);
    for (Transition& transition : transitions) {
        transition.toIndex = FindState(transition.to);
        transition.parameterIndex = indexOf(transition.parameter);
    }
    for (Overlay& overlay : overlays) overlay.parameterIndex = indexOf(overlay.trigger);
}

void AnimatorGraph::Validate() const {
    const auto needState = [&](const std::string& name) {
        if (FindState(name) == None) throw ContentError(fmt::format("there is no state \"{}\"", name));
    };
    const auto needParameter = [&](const std::string& name) {
        if (!parameters.contains(name)) throw ContentError(fmt::format("there is no parameter \"{}\"", name));
    };

    if (states.empty()) throw ContentError("a graph needs a state");
    // An Animator keeps its values in a fixed array of this size, so a further parameter would
    // index past its end.
    if (parameters.size() > MaxParameters) throw ContentError(fmt::format("more than {} parameters", MaxParameters));
    for (const State& state : states) {
        // Animator divides a clip's length by the speed to find when the state ends.
        if (state.name.empty() || state.speed <= 0) throw ContentError("a state needs a name and a speed above 0");
        if (!state.next.empty()) needState(state.next);
    }
    for (const Transition& transition : transitions) {
        std::ranges::for_each(transition.from, needState);
        needState(transition.to);
        needParameter(transition.parameter);
    }
    for (const Overlay& overlay : overlays) needParameter(overlay.trigger);
}
