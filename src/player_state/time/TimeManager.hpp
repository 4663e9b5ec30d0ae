#pragma once

#include <functional>
#include <optional>

#include "engine/core/Worker.hpp"
#include "foundation/singletons/SingletonMono.hpp"
#include "foundation/timing/DateTime.hpp"

struct WebResponse;

// Asks a web site for the time, which unlike the device's clock the player cannot set.
class TimeManager final : public SingletonMono<TimeManager> {
public:
    // As of the last fetch that succeeded, if `check` says that one has.
    DateTime currentTime;
    bool check = false;

    void OnCreated() override { UpdateTime(); }

    void UpdateTime();
    // Tries the second site only when the first answers with an error status. `callBack` gets `check`.
    Routine GetTime(std::function<void(bool)> callBack);

private:
    // `response` belongs to the routine that awaits this one.
    Routine Fetch(std::string url, WebResponse* response);

    std::optional<Worker> worker; // from the first fetch on

    FIELDS(TimeManager, Component)
};
