#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorGraph.hpp"
#include "engine/scene/Component.hpp"

// Plays the clips of a graph on its object's descendants. It does nothing from frame to frame: it notes when it
// entered a state, and its pose exists only while a frame is drawn (`ScopedPoses`), so no game rule can come to depend
// on one. Deactivation brings it back to the first state with every parameter at zero.
class Animator : public Component {
public:
    // What is playing, and how far in.
    struct Playhead {
        const KeyframeClip* clip = nullptr;
        float seconds = 0;
    };

    // Transitions are taken at once, and a trigger that none waits for is dropped. Unknown names are ignored.
    void SetTrigger(ParameterName name);
    void SetBool(ParameterName name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInt(ParameterName name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(ParameterName name, float value);
    // Any kind of parameter as a number; 0 for a trigger or an unknown name.
    float Parameter(ParameterName name) const;
    bool HasParameters() const { return graph && !graph->parameters.empty(); }

    // Empty without a graph.
    std::string_view StateName() const;
    Playhead StatePlayhead() const;
    Playhead OverlayPlayhead() const;

    const AnimatorGraph* Graph() const { return graph.Get(); }
    void SetGraph(AnimatorGraph* value);
    // From now on the states with that placeholder play `clip`.
    void OverrideClip(const std::string& placeholder, KeyframeClip& clip);
    bool HasOverrides() const { return !overrides.empty(); }

    bool IsUnscaled() const { return unscaled; }
    void SetUnscaled(bool value);

    static LiveList<Animator>& Running();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Stay {
        int state = 0;
        double since = 0;
    };

    double Now() const;
    const KeyframeClip* ClipOf(const AnimatorGraph::State& state) const;
    Stay CurrentStay() const;
    void TakeTransition(int parameter, float value);
    void Rewind();

    Ref<AnimatorGraph> graph;
    std::map<std::string, Ref<KeyframeClip>> overrides;
    bool unscaled = false;

    std::array<float, AnimatorGraph::MaxParameters> values{};
    Stay entered;
    const KeyframeClip* overlay = nullptr;
    double overlaySince = 0;
    LiveLink link;

    FIELDS(Animator, Component, graph, overrides, unscaled)
};
