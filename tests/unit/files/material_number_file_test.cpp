/*
 * Checks how entries of the Materialnummern section override the built-in table of material
 * numbers, one per power class. ReadMaterialNumbers takes an already parsed IniFile.
 * LoadMaterialNumbers starts from a path and returns BuiltInMaterialNumbers for a missing file, a
 * damaged file or a folder. Each case checks the one entry it targets and also checks that every
 * other entry still equals the number kPowerClasses carries for it.
 */
#include "core/files/material_number_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace q6 {
namespace {

// Positions in the power-class table. The cases touch only these three entries.
constexpr std::size_t k500W = 0;
constexpr std::size_t k4000W = 6;
constexpr std::size_t kTest = 7;

TEST(MaterialNumberFile, AGoodLineReplacesItsClassesNumberAndNothingElse) {
  struct Case {
    const char* name;
    const char* text;
    std::size_t item;
    const char* expected;
  };
  for (const Case& c : {
           Case{"Good", "[Materialnummern]\n500 W=PRD00500\n", k500W, "PRD00500"},
           Case{"KeysWithoutRegardToCase", "[materialnummern]\nTEST = PRD00X00\n", kTest,
                "PRD00X00"},
           Case{"BlanksInside", "[Materialnummern]\n4000 W=60 40006\n", k4000W, "60 40006"},
           Case{"TooShort", "[Materialnummern]\n500 W=6050050\n", k500W, "60500506"},
           Case{"TooLong", "[Materialnummern]\n500 W=605005061\n", k500W, "60500506"},
           Case{"Empty", "[Materialnummern]\n500 W=\n", k500W, "60500506"},
           Case{"NotAscii", "[Materialnummern]\n500 W=605005\xC3\xA4\n", k500W, "60500506"},
           Case{"ControlCharacter", "[Materialnummern]\n500 W=6050\t506\n", k500W, "60500506"},
           Case{"OtherSection", "[Settings]\n500 W=PRD00500\n", k500W, "60500506"},
           Case{"NoKey", "[Materialnummern]\nPRD00500\n=PRD00500\n", k500W, "60500506"},
       }) {
    // The cases set the rule for a value. A key matches regardless of case and of blanks around
    // it. A value is taken only if it has exactly eight ASCII characters without control
    // characters, and blanks inside count. For example, 7 or 9 digits, an empty value, a tab or a
    // non-ASCII byte all keep the built-in 60500506. Lines in another section or without a key
    // change nothing.
    const MaterialNumbers numbers = ReadMaterialNumbers(IniFile::parse(c.text));
    EXPECT_EQ(numbers[c.item], c.expected) << c.name;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (i == c.item) continue;
      EXPECT_EQ(numbers[i], kPowerClasses[i].materialNumber) << c.name << i;
    }
  }
}

TEST(MaterialNumberFile, AMissingOrUnreadableFileLeavesTheBuiltInTable) {
  test::TempDir dir;
  EXPECT_EQ(LoadMaterialNumbers(dir.path() / "materialnummern.ini"), BuiltInMaterialNumbers());
  const auto binary = dir.path() / "binary.ini";
  // The NUL bytes inside the value make the file unusable, so the whole table stays built in.
  // Subtracting one from sizeof drops only the literal's own terminator.
  const char damaged[] = "[Materialnummern]\n500 W=PRD\0\0500\n";
  std::ofstream(binary, std::ios::binary) << std::string(damaged, sizeof damaged - 1);
  EXPECT_EQ(LoadMaterialNumbers(binary), BuiltInMaterialNumbers());
  EXPECT_EQ(LoadMaterialNumbers(dir.path()), BuiltInMaterialNumbers()) << "a folder";

  const auto good = dir.path() / "good.ini";
  // CRLF line ends are accepted, and index 4 is the entry the 3000 W key sets.
  std::ofstream(good, std::ios::binary) << "[Materialnummern]\r\n3000 W=PRD03000\r\n";
  EXPECT_EQ(LoadMaterialNumbers(good)[4], "PRD03000");
}

}  // namespace
}  // namespace q6
