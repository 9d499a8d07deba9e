/*
 * Holds the engine-wide random stream, created with the default seed on first use.
 */
#include "engine/base/Random.h"

namespace engine {

Random& Random::shared() {
    static Random s_shared;
    return s_shared;
}

}  // namespace engine
