#pragma once

#include <vector>

namespace q6::bench {

// A bare one-byte ping-pong between two threads over a pseudo-terminal, both at the scheduling
// the program's worker and the simulated dimmer get: what the terminal and the machine take
// with nothing of the program in the way. The round trips in microseconds; fewer than asked when
// an answer did not come within a second.
std::vector<float> PtyPingPong(long roundTrips);

}  // namespace q6::bench
