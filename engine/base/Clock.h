#pragma once

#include <functional>

namespace engine {

// A source of time in seconds. The director reads one every frame; tests inject a fake.
using Clock = std::function<double()>;

// Monotonic seconds since an arbitrary start.
double steadySeconds();

}  // namespace engine
