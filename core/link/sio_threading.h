#pragma once

namespace q6 {

// Where the serial worker does its port's work. The program gives it a thread of its own, so the
// user-interface thread never waits on the line. A harness that steps the sequencer itself may
// have it done at once in the calling thread instead: the port opens within Create and each
// transfer ends within its request, with nothing scheduled in between.
enum class SioThreading { OwnThread, Caller };

}  // namespace q6
