#pragma once
// Stops an operation that writes its plan first at one of its steps, as a kill
// would: the stop hook throws, and nothing after it runs (no rollback, no
// removal of the plan).
#include "core/arbetsplan.h"

#include <functional>

namespace planstopp {

struct Stoppad {};

// Runs `f` stopped at the k-th stop of its operation (0: just after its plan
// was written); false when it ran to its end before that.
inline bool stoppa_efter(int k, const std::function<void()>& f)
{
    int n = 0;
    arbetsplan::sätt_stopp([&] {
        if (n++ == k)
            throw Stoppad{};
    });
    bool stoppad = false;
    try {
        f();
    } catch (const Stoppad&) {
        stoppad = true;
    }
    arbetsplan::sätt_stopp({});
    return stoppad;
}

} // namespace planstopp
