/*
 * Tests the text layer under the settings files: conversion between UTF-8 and Windows-1252,
 * decoding of UTF-16 and of byte order marks, and an IniFile's trip through bytes and back. The
 * fixture-based tests then save through the form. A default product data file must equal a stored
 * file byte for byte, and a failed save must keep the old file and name it in a message. Each open
 * menu must start its dialog in the right folder with the right filter.
 */
#include <gtest/gtest.h>

#include "core/files/ini_file.h"
#include "core/files/text_encoding.h"
#include "settings_file_fixture.h"
#include "support/file_size_limit.h"

namespace q6 {
namespace {

// The build defines Q6_TEST_DATA_DIR. This file holds the bytes expected for the clock moment set
// in the golden test below.
const std::filesystem::path kGolden =
    std::filesystem::path(Q6_TEST_DATA_DIR) / "files/default_product_data.prd";

using SettingsFileTest = test::SettingsFileTest;

TEST(TextEncoding, Utf8ToWindows1252ReplacesWhatItCannotHold) {
  // Each pair is UTF-8 text and its Windows-1252 form. Every character outside Windows-1252 and
  // every malformed byte becomes one ?. The way back is checked only where no ? was needed, since
  // a ? does not say what it replaced.
  for (const auto& [utf8, cp1252] : {
           std::pair<std::string, std::string>{"Nachzündspannung:", "Nachz\xFCndspannung:"},
           {"€ – ™", "\x80 \x96 \x99"},
           {"Ж中😀", "???"},
           {"a\xFC"
            "b",
            "a?b"},
           // A stray continuation byte takes nothing with it: not the letter or tab before it,
           // nor a whole character.
           {"A\x80"
            "B",
            "A?B"},
           {"a\t\xA5"
            "b",
            "a\t?b"},
           {"\xC3\xA4\xA4", "\xE4?"},
       }) {
    EXPECT_EQ(Utf8ToCp1252(utf8), cp1252) << utf8;
    if (cp1252.find('?') == std::string::npos) {
      EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
    }
  }
}

TEST(IniFileBytes, AFirstLineThatLooksLikeAUtf16MarkInWindows1252StaysText) {
  // Read as raw bytes, each of these first lines begins the way a UTF-16 mark does. Written as
  // Windows-1252, the file must still be read as text, keeping the line and finding the key.
  for (const std::string first : {"ÿþ Notiz", "þÿ", "ÿ"}) {
    SCOPED_TRACE(first);
    const IniFile ini = IniFile::parse(first + "\r\n[Geraet]\r\nName=Müller\r\n");
    const IniLoadResult back = IniFromBytes(IniFileBytes(ini, IniEncoding::Windows1252), "x.cfg");
    ASSERT_TRUE(back.error.empty()) << back.error;
    EXPECT_EQ(back.ini.read("Geraet", "Name"), "Müller");
    EXPECT_NE(back.ini.text().find(first + "\r\n[Geraet]"), std::string::npos);
  }
}

TEST(TextEncoding, Utf16WithItsByteOrderMarkBecomesUtf8) {
  for (const auto& [bytes, utf8] : {
           std::pair<std::string, std::string>{std::string("\xFF\xFE"
                                                           "A\0\xFC\0\xAC\x20",
                                                           8),
                                               "Aü€"},
           {std::string("\xFE\xFF\0A\0\xFC\x20\xAC", 8), "Aü€"},
           // A pair of surrogates is one character, a lone one none.
           {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "😀"},
           {std::string("\xFF\xFE\x3D\xD8"
                        "A\0",
                        6),
            "\uFFFD"
            "A"},
           {std::string("\xFF\xFE\x00\xDE", 4), "\uFFFD"},
           // A last byte without its partner.
           {std::string("\xFF\xFE"
                        "A\0B",
                        5),
            "A\uFFFD"},
           {std::string("\xFF\xFE", 2), ""},
       }) {
    // DecodeText recognises UTF-16 by its mark in either byte order. A surrogate pair gives one
    // character, a lone surrogate or an odd last byte gives U+FFFD, and a mark alone gives empty
    // text.
    EXPECT_EQ(DecodeText(bytes), utf8) << utf8;
  }
}

TEST(TextEncoding, EveryByteOrderMarkAtTheStartIsDropped) {
  for (const auto& [bytes, utf8] : {
           // An editor that puts its mark before the one already there.
           std::pair<std::string, std::string>{"\xEF\xBB\xBF\xEF\xBB\xBF[Option]", "[Option]"},
           {std::string("\xFF\xFE\xFF\xFE[\0", 6), "["},
           {"\xEF\xBB\xBF"
            "a\xEF\xBB\xBF",
            "a\xEF\xBB\xBF"},
       }) {
    // Every mark at the very start is removed, however many there are. A mark after the first
    // character stays as text.
    EXPECT_EQ(DecodeText(bytes), utf8) << utf8;
  }
}

// The default window at a fixed moment, byte for byte as the Windows tool writes it.
TEST_F(SettingsFileTest, ADefaultProductDataFileMatchesTheWindowsText) {
  // A fixed clock makes the saved date equal the one in the golden bytes.
  platform.clockNow = {2025, 6, 30, 14, 5, 9};
  form.SaveProductData(path("default.prd"));
  EXPECT_EQ(bytesOf(path("default.prd")), bytesOf(kGolden));
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFileAndNamesIt) {
  // FileSizeLimit caps how large a written file may grow. Not every system offers it, so the test
  // skips there.
  if (!test::FileSizeLimit::available()) GTEST_SKIP() << "no file-size limit on this system";
  const auto name = file("keep.ini", "[Options]\nWT_P_Red1:=10\n");
  {
    // The limit holds only while this object lives, and the closing brace lifts it before the
    // checks run.
    const test::FileSizeLimit fullDisk(64);
    form.SaveDimmProfile(name);
  }
  ASSERT_EQ(platform.messages.size(), 1U);
  EXPECT_NE(platform.messages[0].find(name), std::string::npos);
  // The old bytes remain, so the failed save did not replace the file.
  EXPECT_EQ(bytesOf(name), "[Options]\r\nWT_P_Red1:=10\r\n");
}

TEST_F(SettingsFileTest, OpenDialogsStartWhereTheirFilesLiveAndCancelDoesNothing) {
  struct Case {
    MenuItem& item;
    const std::string& folder;
    const char* filter;
    const char* defaultExt;
  };
  for (const auto& [item, folder, filter, defaultExt] : {
           // Each menu must open its dialog with its own folder, filter and default extension and
           // an empty name. No open answer is scripted, so the dialog is cancelled and the panel
           // must stay as it was.
           Case{form.frame.MpDimmProfilLaden, form.PathConfig, "(*.ini)|*.ini", "ini"},
           Case{form.frame.MpGeraetedatenLaden, form.PathDeviceSettings, "(*.cfg)|*.cfg", "cfg"},
           Case{form.frame.Produktdatenladen1, form.PathConfig, "(*.prd)|*.PRD", "prd"},
       }) {
    const std::string panel = filePanel();
    item.click();
    ASSERT_FALSE(platform.openRequests.empty());
    const SaveFileRequest& request = platform.openRequests.back();
    EXPECT_EQ(request.initialDir, folder);
    EXPECT_EQ(request.filter, filter);
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.defaultExt, defaultExt);
    EXPECT_EQ(filePanel(), panel);
  }
}

}  // namespace
}  // namespace q6
