#pragma once

namespace q6::cli {

// Whether the standard error is a terminal a person watches, rather than a file or a pipe.
bool StandardErrorIsTerminal();

}  // namespace q6::cli
