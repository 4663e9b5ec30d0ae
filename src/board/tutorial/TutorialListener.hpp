#pragma once

// For a component that a tutorial step prepares as it shows.
class TutorialListener {
public:
    virtual void OnShowTutorial() = 0;

protected:
    ~TutorialListener() = default;
};
