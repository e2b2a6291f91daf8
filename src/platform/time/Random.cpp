/*
 * Creates the shared generator on first use, seeded from std::random_device.
 */
#include "platform/time/Random.h"

namespace engine {

Random& Rng() {
    static Random random;
    return random;
}

}  // namespace engine
