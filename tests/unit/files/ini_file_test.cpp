#include "core/files/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/files/atomic_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "support/utf16.h"

namespace q6 {
namespace {

constexpr const char* kSample =
    "; settings\r\n"
    "[Option]\r\n"
    "Com = COM3 \r\n"
    "com=COM9\r\n"
    "Language=eng\r\n"
    "\r\n"
    "[Other]\r\n"
    "Keep=me\r\n";

TEST(IniFile, LooksUpWithoutRegardToCaseFirstMatchTrimmed) {
  const auto ini = IniFile::parse(kSample);
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  };
  for (const auto& [section, key, expected] : {
           Case{"Option", "Com", "COM3"},
           Case{"OPTION", "COM", "COM3"},
           Case{"option", "language", "eng"},
           Case{"Other", "keep", "me"},
           Case{"Option", "Keep", std::nullopt},
           Case{"Missing", "Com", std::nullopt},
       }) {
    EXPECT_EQ(ini.read(section, key), expected) << section << "/" << key;
  }
  EXPECT_EQ(ini.readString("Option", "Datalogpath", "fallback"), "fallback");
}

TEST(IniFile, WriteReplacesInPlaceAppendsToSectionOrAddsSection) {
  auto ini = IniFile::parse(kSample);
  ini.write("option", "COM", "COM4");
  ini.write("Option", "Datalogpath", "/x/datalog.txt");
  ini.write("New", "Key", "v");
  EXPECT_EQ(ini.text(),
            "; settings\r\n"
            "[Option]\r\n"
            "Com=COM4\r\n"
            "com=COM9\r\n"
            "Language=eng\r\n"
            "Datalogpath=/x/datalog.txt\r\n"
            "\r\n"
            "[Other]\r\n"
            "Keep=me\r\n"
            "\r\n"
            "[New]\r\n"
            "Key=v\r\n");
}

// The document written in memory answers as the file it saves would, read back: lines put into
// one section move the sections after it, and a written entry can read as a header.
TEST(IniFile, AfterWritesItReadsAsItsTextReadBack) {
  struct Write {
    const char* section;
    const char* key;
    const char* value;
  };
  struct Case {
    const char* text;
    std::vector<Write> writes;
  };
  for (const auto& [text, writes] : {
           Case{kSample,
                {{"Option", "New", "1"}, {"Option", "Newer", "2"}, {"Other", "Keep", "3"}}},
           Case{kSample, {{"Option", "[a", "b]"}, {"Option", "Z", "1"}, {"a=b", "k", "2"}}},
           Case{"[S]\n[a=1\nk=v\n[T]\nt=1\n",
                {{"S", "[a", "2]"}, {"S", "k", "w"}, {"T", "t", "2"}}},
           Case{"", {{"A", "k", "1"}, {"B", "k", "2"}, {"A", "j", "3"}}},
       }) {
    auto ini = IniFile::parse(text);
    for (const auto& [section, key, value] : writes) ini.write(section, key, value);
    const auto readBack = IniFile::parse(ini.text());
    for (const char* section : {"Option", "Other", "a=b", "S", "T", "a=2", "A", "B"})
      for (const char* key : {"Com", "Language", "Keep", "New", "Newer", "Z", "k", "j", "t"})
        EXPECT_EQ(ini.read(section, key), readBack.read(section, key))
            << text << "\n"
            << section << "/" << key << "\n"
            << ini.text();
  }
}

TEST(IniFile, AReplacedValueKeepsItsKeyAsTheFileSpellsIt) {
  auto ini = IniFile::parse("[options]\r\nwt_p_red2: = 10\r\nWE_P_RED1:=20\r\n");
  ini.write("Options", "WT_P_Red2:", "67");
  ini.write("Options", "WE_P_Red1:", "30");
  EXPECT_EQ(ini.text(), "[options]\r\nwt_p_red2:=67\r\nWE_P_RED1:=30\r\n");
}

TEST(IniFile, KeepsTheLineEndingsItFound) {
  auto ini = IniFile::parse("[A]\nk=1\n");
  ini.write("A", "k", "2");
  EXPECT_EQ(ini.text(), "[A]\nk=2\n");
}

TEST(IniFile, ReadsWindows1252Utf8AndUtf16WithByteOrderMarks) {
  test::TempDir dir;
  const std::u16string text = u"[Profil]\r\nNachzündspannung:=240\r\n";
  for (const auto& [name, bytes] : {
           std::pair<std::string, std::string>{"cp1252",
                                               "[Profil]\r\nNachz\xFCndspannung:=240\r\n"},
           {"utf8", "[Profil]\r\nNachz\xC3\xBCndspannung:=240\r\n"},
           {"utf8 bom", "\xEF\xBB\xBF[Profil]\r\nNachz\xC3\xBCndspannung:=240\r\n"},
           {"utf16le bom", test::Utf16Bytes(text, std::endian::little)},
           {"utf16be bom", test::Utf16Bytes(text, std::endian::big)},
       }) {
    const auto path = dir.path() / (name + ".ini");
    std::ofstream(path, std::ios::binary) << bytes;
    const auto loaded = LoadIniFile(path);
    EXPECT_TRUE(loaded.exists) << name;
    EXPECT_EQ(loaded.error, "") << name;
    EXPECT_EQ(loaded.ini.read("Profil", "Nachzündspannung:"), "240") << name;
  }
}

TEST(IniFile, AUtf16FileHoldingANulCharacterIsNoTextFile) {
  test::TempDir dir;
  // Not "nul.ini": Windows keeps that name for its null device.
  const auto path = dir.path() / "holds-nul.ini";
  std::ofstream(path, std::ios::binary)
      << test::Utf16Bytes(std::u16string(u"[Option]\r\nCom=CO\0M1\r\n", 20), std::endian::little);
  const auto loaded = LoadIniFile(path);
  EXPECT_TRUE(loaded.damaged);
  EXPECT_NE(loaded.error.find("keine Textdatei"), std::string::npos) << loaded.error;
}

TEST(IniFile, MissingFileIsEmptyAndNoError) {
  test::TempDir dir;
  const auto loaded = LoadIniFile(dir.path() / "none.ini");
  EXPECT_FALSE(loaded.exists);
  EXPECT_TRUE(loaded.error.empty());
  EXPECT_EQ(loaded.ini.text(), "");
}

TEST(IniFile, AFileAboveTheSizeLimitIsRefusedUnread) {
  test::TempDir dir;
  for (const std::uintmax_t size : {kMaxIniFileBytes, kMaxIniFileBytes + 1}) {
    const auto path = dir.path() / ("size" + std::to_string(size) + ".ini");
    std::ofstream(path, std::ios::binary)
        << "[Option]\r\nCom=COM2\r\n;" << std::string(size - 21, 'x');
    ASSERT_EQ(std::filesystem::file_size(path), size);
    const auto loaded = LoadIniFile(path);
    EXPECT_TRUE(loaded.exists);
    const bool refused = size > kMaxIniFileBytes;
    EXPECT_EQ(loaded.damaged, refused) << size;
    EXPECT_EQ(loaded.ini.read("Option", "Com"), refused ? std::nullopt : std::optional("COM2"));
    if (refused) {
      EXPECT_NE(loaded.error.find(path.string()), std::string::npos) << loaded.error;
      EXPECT_NE(loaded.error.find("zu groß"), std::string::npos) << loaded.error;
    } else {
      EXPECT_EQ(loaded.error, "");
    }
  }
}

TEST(IniFile, BytesAboveTheSizeLimitAreRefusedAsAFileIs) {
  for (const std::uintmax_t size : {kMaxIniFileBytes, kMaxIniFileBytes + 1}) {
    std::string bytes = "[Option]\r\nCom=COM2\r\n;" + std::string(size - 21, 'x');
    const auto loaded = IniFromBytes(std::move(bytes), "big.ini");
    const bool refused = size > kMaxIniFileBytes;
    EXPECT_EQ(loaded.damaged, refused) << size;
    EXPECT_EQ(loaded.ini.read("Option", "Com"), refused ? std::nullopt : std::optional("COM2"));
    EXPECT_EQ(loaded.error.find("zu groß") != std::string::npos, refused) << loaded.error;
  }
}

using test::FileSizeLimit;

TEST(AtomicSave, FailedWriteLeavesTheOldFileIntactAndNoTemporary) {
  if (!FileSizeLimit::available()) GTEST_SKIP() << "no file-size limit on this system";
  test::TempDir dir;
  const auto path = dir.path() / "quendaris6.ini";
  auto ini = IniFile::parse("[Option]\r\nCom=COM2\r\n");
  ASSERT_FALSE(SaveIniFile(path, ini));
  const auto before = ReadWholeFile(path);

  ini.write("Option", "Datalogpath", std::string(4096, 'x'));
  std::optional<std::string> failure;
  {
    FileSizeLimit limit(1024);
    failure = SaveIniFile(path, ini);
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("quendaris6.ini"), std::string::npos) << *failure;
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left behind";
}

TEST(AtomicSave, MissingFolderIsReportedNotCreated) {
  test::TempDir dir;
  const auto failure = WriteFileAtomically(dir.path() / "no" / "such.ini", "x");
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
}

}  // namespace
}  // namespace q6
