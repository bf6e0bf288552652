#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/data/object.h"

/// Keeps the running components of one class, in the order in which they were enabled.
template <class T>
class RunningList {
public:
    static const std::vector<Ref<T>>& Running() { return *running; }
    /// Empty when none is running.
    static Ref<T> Latest() { return running->empty() ? Ref<T>() : running->back(); }

protected:
    void JoinRunning() { running->push_back(static_cast<T*>(this)); }
    void LeaveRunning() { std::erase(*running, Ref<T>(static_cast<T*>(this))); }

private:
    static inline PerRun<std::vector<Ref<T>>> running;
};
