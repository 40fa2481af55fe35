#pragma once

#include <string>

namespace q6::cli {

class Session;

// Whether the window's access level offers the control now, where the level table decides it.
// When it does not, tells the user which level would and ends the session as bad input.
bool RequireOffered(Session& session, const std::string& control);

}  // namespace q6::cli
