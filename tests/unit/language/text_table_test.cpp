/*
 * Checks the language text table, one row per text and one column per language. Every cell must be
 * set and be strict UTF-8. Cells without a translation must hold their row number between hyphens,
 * and no other cell may look like that. Only row 161 may be empty. Listed cells must match
 * exactly, blanks included. Translated rows in Swedish, French and Turkish must differ from German
 * unless the German text is in an allowed set. Cell and Where are shared by every test: one gives
 * a cell as a string_view, the other labels a failure.
 */
#include "core/language/text_table.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace {

using q6::kTextRows;
using q6::kTextTable;
using q6::Language;

// Columns are addressed as static_cast<int>(Language), so the same index selects a cell and its
// name in kColumnNames.
constexpr int kColumns = q6::kLanguageCount;

// The names are matched to columns by position and serve only to label failure messages.
const char* const kColumnNames[kColumns] = {"English", "German", "Swedish", "French", "Turkish"};

// The cell pointer becomes a string_view, so Cell must not be given a null cell; the first test
// asserts none is null before calling it.
std::string_view Cell(int row, int column) { return kTextTable[row][column]; }

// For example, Where(187, 1) gives "row 187, German", which is streamed after each failed
// expectation.
std::string Where(int row, int column) {
  return "row " + std::to_string(row) + ", " + kColumnNames[column];
}

// For example, row 177 gives "-177-", the exact text a cell without a translation must hold.
std::string Placeholder(int row) { return "-" + std::to_string(row) + "-"; }

// Rows from here on came later and are translated into every language.
constexpr int kFirstAddedRow = 250;

// Rows whose translation is missing in the given column.
bool IsPlaceholderCell(int row, int column) {
  // Rows at or above 250 never count as missing, in any column.
  if (row >= kFirstAddedRow) return false;
  // In the columns up to German (English and German), only row 223 and rows 236 to 249 count as
  // missing; row 200 in English therefore must hold a real text.
  if (column <= static_cast<int>(Language::German)) return row == 223 || row >= 236;
  // In the other columns, rows 177 to 186 and 188 to 249 count as missing; row 187 is left out
  // because it holds "ABC" there, as a later test checks.
  return (row >= 177 && row <= 186) || row >= 188;
}

bool LooksLikePlaceholder(std::string_view text) {
  // At least three characters, with a hyphen at each end: "--" fails on length, and "-12" fails on
  // its last character.
  if (text.size() < 3 || text.front() != '-' || text.back() != '-') return false;
  // Only the characters between the two hyphens are checked, so "-12-" passes while "-1a-" and "-
  // -" fail.
  for (char c : text.substr(1, text.size() - 2)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Strict UTF-8 check: no stray continuation bytes, overlong forms, surrogates or values above
// U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  // Walks the text one encoded character at a time, using the lead byte to decide how many
  // continuation bytes follow and how many value bits the lead contributes.
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      value = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text fails here before any continuation byte is read.
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // Each continuation byte must have the form 10xxxxxx and adds its low six bits to the value.
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    // Rejects overlong forms: a three-byte value below 0x800, or a four-byte value below 0x10000.
    if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000)) return false;
    // Rejects surrogates and values above 0x10FFFF; for example, F4 90 80 80 decodes to 0x110000
    // and fails here.
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

// The assertion ends the test at the first null cell, so Cell is never reached with one.
TEST(TextTable, EveryCellIsSetAndValidUtf8) {
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      ASSERT_NE(kTextTable[row][column], nullptr) << Where(row, column);
      EXPECT_TRUE(IsValidUtf8(Cell(row, column))) << Where(row, column);
    }
  }
}

TEST(TextTable, Utf8CheckRejectsMalformedInput) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  // Each malformed case stops at its own check. "\x80" and "\xC0\xAF" fail on the lead byte, and
  // "\xC3" fails on length. "\xED\xA0\x80" decodes to 0xD800 and fails as a surrogate. "\xF5..."
  // fails on the lead byte. "\xE4\xF6" fails on length before its second byte is examined.
  const Case cases[] = {
      {"Geräteeinstellung", true},
      {"İSVEÇÇE ", true},
      {"\x80", false},
      {"\xC3", false},
      {"\xC0\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF5\x80\x80\x80", false},
      {"\xE4\xF6", false},
  };
  // Each case reaches IsValidUtf8 as a NUL-terminated literal converted to string_view, so no case
  // may contain a zero byte.
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

// Every cell is either exactly the row-number text its row calls for, or does not have that form
// at all; a real translation such as "-5-" would therefore fail.
TEST(TextTable, MissingTranslationsHoldTheirRowNumberAndNoOtherCellLooksLikeOne) {
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (IsPlaceholderCell(row, column)) {
        EXPECT_EQ(Cell(row, column), Placeholder(row)) << Where(row, column);
      } else {
        EXPECT_FALSE(LooksLikePlaceholder(Cell(row, column))) << Where(row, column);
      }
    }
  }
}

// Checks both directions: any non-empty cell in row 161 fails, and so does any empty cell in
// another row.
TEST(TextTable, OnlyRow161IsEmpty) {
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      EXPECT_EQ(Cell(row, column).empty(), row == 161) << Where(row, column);
    }
  }
}

// Row 187 is not a row-number cell; Swedish, French and Turkish hold "ABC" and German holds
// "Analog", while English is not checked here.
TEST(TextTable, Row187ReadsAbcWhereTheTranslationIsMissing) {
  for (Language language : {Language::Swedish, Language::French, Language::Turkish}) {
    EXPECT_EQ(Cell(187, static_cast<int>(language)), "ABC")
        << kColumnNames[static_cast<int>(language)];
  }
  EXPECT_EQ(Cell(187, static_cast<int>(Language::German)), "Analog");
}

// One expected cell, given by row and language.
struct ExactText {
  int row;
  Language language;
  const char* text;
};

// Texts are compared byte for byte, including leading and trailing blanks and capitals. Changing
// one of these table texts means changing its entry here too. Row 59 is checked in all five
// languages.
const ExactText kExactTexts[] = {
    {0, Language::German, "Tessaro GmbH - quenDARIS - Visualisierung VRKA 6.1"},
    {34, Language::German, "Dimmprofil: So-Do Nacht "},
    {66, Language::German, " Bitte Passwort eingeben!"},
    {131, Language::German, "d) Dimmer im Zustand: \"Normalbetrieb\""},
    {134, Language::German, "Button \"Kalibrierung !\" drücken"},
    {143, Language::German, "Hardware kann nicht kalibriert werden.    Hardwarstand <= Rev. 13"},
    {200, Language::German, " - ENTWÄRMUNG "},
    {201, Language::German, "NORMALBETRIEB "},
    {202, Language::German, "NORMALBETRIEB"},
    {0, Language::English, "Tessaro GmbH - quenDARIS - visualisation VRKA 6.1"},
    {28, Language::English, "DC-Link overvoltage fault"},
    {34, Language::English, "diming profil: so-th night "},
    {50, Language::English, "com activate"},
    {66, Language::English, " Please, enter password!"},
    {101, Language::English, "com deactivate"},
    {103, Language::English, "fault memory "},
    {106, Language::English, "Error"},
    {107, Language::English, "Date"},
    {108, Language::English, "Nr."},
    {188, Language::English, "time to "},
    {192, Language::English, "cable net"},
    {193, Language::English, "overhead lines"},
    {194, Language::English, "special function"},
    {198, Language::English, "OFFLINE"},
    {199, Language::English, "BURN IN"},
    {200, Language::English, " - COOL DOWN"},
    {201, Language::English, "NORMAL OPERATION"},
    {202, Language::English, "NORMAL OPERATION"},
    {203, Language::English, "NORMAL OPERATION"},
    {204, Language::English, "NORMAL OPERATION"},
    {205, Language::English, "NORMAL OPERATION"},
    {206, Language::English, "NORMAL OPERATION"},
    {207, Language::English, "MANUELL"},
    {208, Language::English, "ERROR"},
    {209, Language::English, "CALIBRATION"},
    {210, Language::English, "COMISSIONING"},
    {211, Language::English, "STANDBY"},
    {212, Language::English, "RESET"},
    {213, Language::English, "REGIME UNKNOWN"},
    {214, Language::English, " (CABLE NET)"},
    {215, Language::English, " (OVERHAED LINE)"},
    {216, Language::English, " (SPECIAL FUNCTION)"},
    {217, Language::English, " (TEMPERATURE REDUCTION)"},
    {218, Language::English, " (POWER REDUCTION)"},
    {227, Language::English, "device number: "},
    {228, Language::English, "This program support only quendaris-products with Version 6.x"},
    {230, Language::English, "Please, first start communication!"},
    {231, Language::English, "software version visualisation <> software version controller !"},
    {233, Language::English, "please update pc software!"},
    {59, Language::English, "72770 Reutlingen (Germany)"},
    {59, Language::German, "72770 Reutlingen"},
    {59, Language::Swedish, "72770 Reutlingen (Tyskland)"},
    {59, Language::French, "72770 Reutlingen (Allemagne)"},
    {59, Language::Turkish, "72770 Reutlingen"},
};

TEST(TextTable, FixedTextsMatchExactlyIncludingBlanks) {
  for (const ExactText& expected : kExactTexts) {
    // The language enum value is also the column index.
    const int column = static_cast<int>(expected.language);
    EXPECT_EQ(Cell(expected.row, column), expected.text) << Where(expected.row, column);
  }
}

// A row expected in every language, with texts given in column order.
struct FullRow {
  int row;
  std::array<const char*, kColumns> texts;
};

// Each texts array must follow the column order of kColumnNames. Rows 250, 251, 267 and 299 lie at
// or above kFirstAddedRow, so they must be fully translated, and the table needs at least 300
// rows.
const FullRow kFullRows[] = {
    {8, {"german", "Deutsch", "Tyska", "allemand", "ALMANCA "}},
    {9, {"english", "Englisch", "Engelsk", "anglais", "İNGİLİZCE "}},
    {164, {"swedish", "Schwedisch", "Svenska", "suédois", "İSVEÇÇE "}},
    {165, {"french", "Französisch", "Franska", "français", "FRANSIZCA "}},
    {168, {"turkish", "Türkisch", "Turkisk", "turque", "TÜRKÇE "}},
    {65,
     {"password request", "Passwortabfrage", "Lösenordsinmatning", "demande de mot de passe",
      "ŞİFRE GİRİŞİ "}},
    {250,
     {"No permission: add the user to the group dialout (sudo usermod -aG dialout $USER) and "
      "log in again.",
      "Keine Berechtigung: den Benutzer in die Gruppe dialout aufnehmen (sudo usermod -aG "
      "dialout $USER) und neu anmelden.",
      "Behörighet saknas: lägg till användaren i gruppen dialout (sudo usermod -aG dialout "
      "$USER) och logga in igen.",
      "Autorisation refusée : ajouter l'utilisateur au groupe dialout (sudo usermod -aG "
      "dialout $USER) et se reconnecter.",
      "İzin yok: kullanıcıyı dialout grubuna ekleyin (sudo usermod -aG dialout $USER) ve "
      "yeniden oturum açın."}},
    {251,
     {"The dimmer's settings may have been written only in part: switch on again with \"com "
      "activate\" and press \"data write\" once more to complete them.",
      "Die Einstellungen des Dimmers sind möglicherweise nur zum Teil geschrieben: mit \"COM "
      "aktivieren\" wieder verbinden und erneut \"Daten schreiben\" drücken, um sie zu "
      "vervollständigen.",
      "Dimmerns inställningar kan ha skrivits endast delvis: anslut igen med \"Aktivera COM\" "
      "och tryck på \"Skriv data\" en gång till för att slutföra dem.",
      "Les réglages du variateur n'ont peut-être été écrits qu'en partie : se reconnecter avec "
      "\"activer COM\" et appuyer de nouveau sur \"écrire les données\" pour les compléter.",
      "Dimmer ayarları yalnızca kısmen yazılmış olabilir: \"COM etkinleştir\" ile yeniden "
      "bağlanın ve tamamlamak için \"Veri yaz\" düğmesine bir kez daha basın."}},
    {267,
     {"assign COM ports", "COM-Ports zuordnen", "Tilldela COM-portar", "attribuer les ports COM",
      "COM portlarını ata"}},
    {299,
     {"If the dimmer does not answer, \"COM Data-Error!\" comes after ",
      "Antwortet der Dimmer nicht, kommt \"COM Data-Error!\" nach ",
      "Om dimmern inte svarar kommer \"COM Data-Error!\" efter ",
      "Si le variateur ne répond pas, \"COM Data-Error!\" apparaît après ",
      "Dimmer yanıt vermezse \"COM Data-Error!\" şu süre sonra gelir: "}},
};

TEST(TextTable, LanguageNamesPasswordCaptionAndAddedRowsMatchInAllLanguages) {
  for (const FullRow& expected : kFullRows) {
    for (int column = 0; column < kColumns; ++column) {
      // Uses Where for labels, so a mismatch names both the row and the language.
      EXPECT_EQ(Cell(expected.row, column), expected.texts[column]) << Where(expected.row, column);
    }
  }
}

// German texts a translation may repeat unchanged: symbols, identifiers, numbers,
// contact data and a few international words.
const std::set<std::string_view> kMayMatchGerman = {
    "Info",
    "Information",
    "Tel:",
    "Fax:",
    "START",
    "Uz [V]",
    "Hz",
    "min",
    "(31.03. - 31.10.)",
    "U_red_on",
    "Tessaro GmbH",
    "Lindenweg 14",
    "72770 Reutlingen",
    "+49 7121 93 41 0",
    "+49 7121 93 41 99",
    "www.tessaro-gmbh.de",
    "",
};

// Rows 177 to 249 are skipped, since they hold row-number texts or the "ABC" texts of row 187,
// which may repeat across columns.
TEST(TextTable, TranslatedRowsAreNotCopiesOfTheGermanText) {
  for (int row = 0; row < kTextRows; ++row) {
    if (row > 176 && row < kFirstAddedRow) continue;
    const std::string_view german = Cell(row, static_cast<int>(Language::German));
    // The empty string in the set covers row 161, whose cells are all empty.
    if (kMayMatchGerman.count(german) != 0) continue;
    for (Language language : {Language::Swedish, Language::French, Language::Turkish}) {
      const int column = static_cast<int>(language);
      // Only Swedish, French and Turkish are compared with German; English may match German.
      EXPECT_NE(Cell(row, column), german) << Where(row, column);
    }
  }
}

}  // namespace
