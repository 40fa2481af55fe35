/*
 * Asks the C runtime's _isatty whether the descriptor behind stderr is a console.
 */
#include <io.h>

#include <cstdio>

#include "cli/standard_error.h"

namespace q6::cli {

bool StandardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

}  // namespace q6::cli
