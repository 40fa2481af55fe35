#pragma once

// A hostile dimmer on a hostile line for the poll state machine, in process and without any
// waiting. Its script answers each byte sent with that byte XOR the next script byte, so a zero
// keeps the echo and anything else changes it; once the script is used up it falls silent: every
// read times out at once with nothing. Line events, each at the n-th byte sent in the whole run,
// disturb that: the answer comes late (after the read has timed out, so it lands on the next
// position), comes twice, does not come (a stall), or the port fails.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/link/link_state.h"
#include "core/link/serial_port.h"
#include "fuzz/checks/expect.h"

namespace q6::fuzz {

enum class LineEvent { Late, Twice, Stall, PortFails };

// A fault of the line, as the program has to answer it.
enum class Fault {
  None,
  // Reported once with a data error; the link goes offline.
  Reported,
  // The port kept open from an earlier switch-on failed at its first transfer since (it went away
  // while the link was off): the program opens it afresh without a word.
  KeptPortLost,
};

class Script {
 public:
  // `events`: three bytes each, the number of the byte sent (high byte first) and the kind.
  Script(std::span<const std::uint8_t> events, std::span<const std::uint8_t> bytes)
      : bytes_(bytes) {
    for (std::size_t i = 0; i + 2 < events.size(); i += 3)
      events_[static_cast<unsigned>(events[i] << 8 | events[i + 1])] =
          static_cast<LineEvent>(events[i + 2] & 3);
  }
  // The dimmer's answer to `sent`, if it has one.
  std::optional<std::uint8_t> answer(std::uint8_t sent) {
    if (silent()) return std::nullopt;
    return static_cast<std::uint8_t>(sent ^ bytes_[next_++]);
  }
  // What the line does to the byte sent now.
  std::optional<LineEvent> event() {
    const auto found = events_.find(sentBytes_++);
    return found == events_.end() ? std::nullopt : std::optional(found->second);
  }
  bool silent() const { return next_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  std::map<unsigned, LineEvent> events_;
  unsigned sentBytes_ = 0;
};

// Also notes every fault the program must answer (an answer that breaks an echo the transfer
// checks, a missing echo in a write batch, a failed port), so the fuzzer can tell whether the
// program answered it as it had to, and fails the run when the program sends on after a write
// batch's echo failed or talks to a port that has failed. `switchOns` counts the user's
// switch-ons, which tell a port kept from an earlier one.
class ScriptedPort final : public SerialPort {
 public:
  ScriptedPort(Script& script, const LinkState& link, std::atomic<Fault>& fault,
               const std::atomic<unsigned>& switchOns)
      : script_(script),
        link_(link),
        fault_(fault),
        switchOns_(switchOns),
        provenIn_(switchOns),
        transferIn_(switchOns) {}

  bool open(const std::string&) override { return true; }
  bool applyLineSettings(const LineSettings&) override { return true; }
  bool setQueueSizes(std::size_t, std::size_t) override { return true; }
  bool setTimeouts(const PortTimeouts&) override { return true; }
  bool purge() override {
    Expect(!failed_, "a failed port is not used again");
    forgetAnswers();
    late_.clear();
    return true;
  }
  bool write(const std::uint8_t* data, std::size_t count) override {
    Expect(!failed_, "a failed port is not used again");
    if (link_.TransferNumber != transfer_) {
      // A port that failed is never used again, so the transfer before this one ended well.
      if (transfer_ != 0) provenIn_ = transferIn_;
      transfer_ = link_.TransferNumber;
      transferIn_ = switchOns_;
      batchBroken_ = false;
    }
    Expect(!batchBroken_, "nothing is sent after a failed echo");
    sent_.assign(data, data + count);
    for (std::size_t i = 0; i < count; ++i) {
      const auto event = script_.event();
      const auto answer = script_.answer(data[i]);
      if (event == LineEvent::PortFails) failing_ = true;
      if (!answer || event == LineEvent::Stall) continue;
      if (event == LineEvent::Late) {
        late_.push_back(*answer);
        continue;
      }
      answers_.push_back(*answer);
      if (event == LineEvent::Twice) answers_.push_back(*answer);
    }
    return true;
  }
  std::optional<std::size_t> read(std::uint8_t* data, std::size_t count) override {
    Expect(!failed_, "a failed port is not used again");
    if (failing_) {
      failed_ = true;
      fault_ = provenIn_ != transferIn_ ? Fault::KeptPortLost : Fault::Reported;
      return std::nullopt;
    }
    const std::size_t got = std::min(count, answers_.size() - taken_);
    std::copy_n(answers_.begin() + static_cast<std::ptrdiff_t>(taken_), got, data);
    taken_ += got;
    if (taken_ == answers_.size()) forgetAnswers();
    // Late answers arrive once this read has given up.
    if (!late_.empty()) {
      answers_.insert(answers_.end(), late_.begin(), late_.end());
      late_.clear();
    }
    const auto offset = static_cast<std::size_t>(data - link_.RxBuffer.data());
    bool broken = link_.CheckEachEcho && got < count;
    for (std::size_t i = 0; i < got && link_.CheckMask[0] != 0; ++i)
      if (link_.CheckMask[offset + i] == 1 && data[i] != sent_[i]) broken = true;
    if (broken) {
      fault_ = Fault::Reported;
      batchBroken_ = link_.CheckEachEcho;
    }
    return got;
  }
  void close() override {}
  int lastError() const override { return 5; }

 private:
  void forgetAnswers() {
    answers_.clear();
    taken_ = 0;
  }

  Script& script_;
  const LinkState& link_;
  std::atomic<Fault>& fault_;
  const std::atomic<unsigned>& switchOns_;
  // The switch-on in which the port was opened or last ended a transfer well, and the one of the
  // transfer under way.
  unsigned provenIn_;
  unsigned transferIn_;
  std::vector<std::uint8_t> sent_;
  // The answers on their way, of which the first `taken_` have been read.
  std::vector<std::uint8_t> answers_;
  std::size_t taken_ = 0;
  std::vector<std::uint8_t> late_;
  bool failing_ = false;
  bool failed_ = false;
  unsigned transfer_ = 0;
  bool batchBroken_ = false;
};

}  // namespace q6::fuzz
