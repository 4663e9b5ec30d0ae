#pragma once

#include <functional>
#include <memory>

// A background thread that runs what it is given in order. Destroying it finishes the queue first.
class Worker {
public:
    Worker();
    ~Worker();

    void Post(std::function<void()> work);
    void WaitUntilIdle();

    // In lockstep, a post from the main thread returns only when the work is done. The work still runs on the
    // worker's thread, but its results arrive in the same frame on every run.
    static void SetLockstep(bool lockstep);

private:
    struct State;
    std::unique_ptr<State> state;
};
