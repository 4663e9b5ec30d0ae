#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/KeyframeClip.hpp"

// A parameter's name. A literal is hashed by the compiler, so setting a parameter compares no text.
class ParameterName {
public:
    consteval ParameterName(const char* name) : ParameterName(std::string_view(name)) {}
    constexpr explicit ParameterName(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    bool operator==(const ParameterName&) const = default;

private:
    std::uint32_t hash = 2166136261u;
};

enum class ParameterKind { Trigger, Bool, Int, Float };
ENUM_NAMES(ParameterKind, Trigger, Bool, Int, Float)

// The states of an animator and the ways between them.
class AnimatorGraph : public Asset {
public:
    static constexpr int MaxParameters = 16;
    static constexpr int None = -1;

    struct State {
        std::string name;
        Ref<KeyframeClip> clip;
        // The name under which an animator may put a clip of its own in place of `clip`.
        std::string placeholder;
        float speed = 1;
        // The state that follows when the clip is over; without one the clip loops or holds its last pose.
        std::string next;
        // No transition leaves it.
        bool final = false;

        int nextIndex = None;

        RECORD_FIELDS(State, name, clip, placeholder, speed, next, final)
    };

    // Taken when `parameter` is set to a value in [min, max]. A trigger and a true bool count as 1.
    struct Transition {
        // Empty is any state.
        std::vector<std::string> from;
        std::string to;
        std::string parameter;
        float min = 1;
        float max = Infinity;

        int toIndex = None;
        int parameterIndex = None;

        RECORD_FIELDS(Transition, from, to, parameter, min, max)
    };

    // A clip that a trigger plays on top of whatever the state is playing.
    struct Overlay {
        std::string trigger;
        Ref<KeyframeClip> clip;

        int parameterIndex = None;

        RECORD_FIELDS(Overlay, trigger, clip)
    };

    int FindParameter(ParameterName name) const;
    int FindState(std::string_view name) const;
    void Validate() const override;

    std::map<std::string, ParameterKind> parameters;
    // An animator starts in the first.
    std::vector<State> states;
    // The first that applies wins.
    std::vector<Transition> transitions;
    std::vector<Overlay> overlays;

private:
    void OnLoaded() override;

    std::vector<ParameterName> parameterNames;

    FIELDS(AnimatorGraph, Asset, parameters, states, transitions, overlays)
};
