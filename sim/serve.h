#pragma once

#include <optional>

#include "sim/protocol_engine.h"
#include "sim/tcp_endpoint.h"
#include "sim/wire_timing.h"

namespace q6::sim {

// Answers the bytes arriving on `fd` until `stopFd` becomes readable or `fd` fails. With `wire`
// each answer is held back until it would have crossed a real line. Every byte received is
// written to `recordFd` as well, when it is not -1.
void Serve(int fd, int stopFd, ProtocolEngine& engine, std::optional<WireTiming> wire,
           int recordFd = -1);

// Serves the connections to `endpoint` one after the other until `stopFd` becomes readable. Each
// is a new line to the same dimmer: its records start afresh.
void ServeConnections(TcpEndpoint& endpoint, int stopFd, Dimmer& dimmer, Fault fault,
                      std::optional<WireTiming> wire, int recordFd = -1);

}  // namespace q6::sim
