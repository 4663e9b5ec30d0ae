#pragma once

#include <memory>

#include "engine/scene/Component.hpp"

class Label;

// Shows the latest lines of the log on screen, from the moment it first wakes.
class LogViewer final : public Component {
public:
    void Validate() const override;
    void OnCreated() override;
    void OnFrame() override;

private:
    struct Lines;

    Ref<Label> label;

    std::shared_ptr<Lines> lines; // shared with the log, which any thread writes to

    FIELDS(LogViewer, Component, label)
};
