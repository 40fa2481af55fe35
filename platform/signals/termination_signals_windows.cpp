#include "platform/signals/termination_signals.h"

namespace q6::platform {

// Nothing to hook: see the header.
struct TerminationSignals::Hook {};

TerminationSignals::TerminationSignals(std::function<void()> received)
    : received_(std::move(received)) {}

TerminationSignals::~TerminationSignals() = default;

}  // namespace q6::platform
