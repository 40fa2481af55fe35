#pragma once

// The rows of the window's text table that hold the command-line tool's own messages.
namespace q6::cli {

inline constexpr int kRowWrittenAndVerified = 252;
inline constexpr int kRowVerifyFailed = 253;
inline constexpr int kRowTimesOutOfOrder = 254;
inline constexpr int kRowNoSuchFile = 255;
inline constexpr int kRowNeedsLevel = 256;
inline constexpr int kRowWrongPassword = 257;
inline constexpr int kRowChanges = 258;
inline constexpr int kRowDryRun = 259;
inline constexpr int kRowClockSet = 260;
inline constexpr int kRowErrorsCleared = 261;
inline constexpr int kRowInterrupted = 262;
inline constexpr int kRowSaved = 263;
inline constexpr int kRowExists = 264;
inline constexpr int kRowStalled = 265;
inline constexpr int kRowNotSaved = 266;

}  // namespace q6::cli
