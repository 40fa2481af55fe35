// What later launches send the running copy, in any pieces: the reader hears a restore request
// for every line that holds one, as the whole stream has it, and nothing else; a peer that never
// ends its line is dropped; what the sender writes, in any pieces, is one request.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/shell/instance_request.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/expect.h"

namespace q6::fuzz {
namespace {

using Heard = InstanceRequestReader::Heard;

// A request is the sender's line, blanks around it allowed.
bool IsRequest(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return std::string(line) + '\n' == RestoreRequestMessage();
}

// What the reader must have heard of `stream` as a whole.
Heard HeardOf(std::string_view stream) {
  Heard heard;
  for (;;) {
    const auto end = stream.find('\n');
    if (std::min(end, stream.size()) > InstanceRequestReader::kLongestLine) {
      heard.drop = true;
      return heard;
    }
    if (end == std::string_view::npos) return heard;
    if (IsRequest(stream.substr(0, end))) ++heard.restores;
    stream.remove_prefix(end + 1);
  }
}

// Feeds `stream` to a fresh reader in pieces of the sizes `sizes` gives in turn (each at least
// one byte); what it heard in all.
Heard FeedInPieces(std::string_view stream, std::string_view sizes) {
  InstanceRequestReader reader;
  Heard all;
  for (std::size_t k = 0; !stream.empty(); ++k) {
    const std::size_t size =
        sizes.empty() ? stream.size() : 1 + static_cast<unsigned char>(sizes[k % sizes.size()]);
    const Heard heard = reader.Feed(stream.substr(0, size));
    all.restores += heard.restores;
    all.drop = heard.drop;
    stream.remove_prefix(std::min(size, stream.size()));
  }
  return all;
}

}  // namespace

void CheckInstanceRequests(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  InstanceRequestReader reader;
  std::string stream;
  int restores = 0;
  for (std::string_view rest = input; !rest.empty();) {
    const std::size_t length = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    const std::string_view piece = rest.substr(0, length);
    rest.remove_prefix(piece.size());
    stream += piece;
    const Heard heard = reader.Feed(piece);
    const Heard expected = HeardOf(stream);
    Expect(heard.drop == expected.drop, "a peer is dropped when, and only when, a line runs long");
    restores += heard.restores;
    Expect(restores == expected.restores, "every request is heard once, however it is cut");
  }

  // What the sender writes comes through in any pieces, also after whatever came before.
  const std::string message = RestoreRequestMessage();
  const Heard alone = FeedInPieces(message + message, input);
  Expect(alone.restores == 2 && !alone.drop, "the sender's requests are heard");
  if (HeardOf(stream).drop) return;
  const Heard after = reader.Feed("\n" + message);
  Expect(!after.drop && restores + after.restores == HeardOf(stream + "\n" + message).restores,
         "after any line the sender's request is heard");
  Expect(after.restores >= 1, "a request after any line is heard");
}

}  // namespace q6::fuzz
