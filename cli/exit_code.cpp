/*
 * Maps each exit code to the word that the JSON report gives as its outcome.
 */
#include "cli/exit_code.h"

#include <algorithm>
#include <utility>

namespace q6::cli {

const char* OutcomeName(ExitCode code) {
  static constexpr std::pair<ExitCode, const char*> kNames[] = {
      {ExitCode::Done, "done"},
      {ExitCode::Failed, "failed"},
      {ExitCode::BadInput, "bad-input"},
      {ExitCode::LinkError, "link-error"},
      {ExitCode::Refused, "refused"},
      {ExitCode::VerifyFailed, "verify-failed"},
      {ExitCode::Interrupted, "interrupted"}};
  // Every enumerator has a pair, so the lookup always finds one; for example, Interrupted (130)
  // gives "interrupted".
  return std::ranges::find(kNames, code, &std::pair<ExitCode, const char*>::first)->second;
}

}  // namespace q6::cli
