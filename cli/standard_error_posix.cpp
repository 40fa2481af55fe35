/*
 * Asks the POSIX isatty call whether the standard error descriptor is a terminal.
 */
#include <unistd.h>

#include "cli/standard_error.h"

namespace q6::cli {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace q6::cli
