// Writes the seed corpus of instance_fuzz: what later launches send the running copy, as the
// running copy may read it.
//   instance_seeds fuzz/corpus/instance_fuzz
#include <cstdio>
#include <fstream>
#include <string>

#include "core/shell/instance_request.h"
#include "fuzz/checks/instance_pieces.h"

namespace {

using q6::fuzz::instance::AppendPiece;

void Save(const std::string& path, const std::string& input) {
  std::ofstream(path, std::ios::binary).write(input.data(), static_cast<long>(input.size()));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: instance_seeds CORPUS_FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const std::string message = q6::RestoreRequestMessage();

  std::string one;
  AppendPiece(one, message);
  Save(folder + "one_launch", one);

  // Two launches whose requests the running copy reads a byte at a time.
  std::string bytewise;
  for (const char c : message + message) AppendPiece(bytewise, std::string(1, c));
  Save(folder + "two_launches_byte_by_byte", bytewise);

  // The request cut in the middle of its number.
  std::string cut;
  AppendPiece(cut, message.substr(0, 2));
  AppendPiece(cut, message.substr(2));
  Save(folder + "request_in_two_pieces", cut);
  return 0;
}
