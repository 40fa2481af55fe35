#include "core/files/extension_rule.h"

#include <gtest/gtest.h>

namespace q6 {
namespace {

TEST(ExtensionRule, AppendsOnlyWithoutADotAmongTheLastFourCharacters) {
  struct Case {
    const char* chosen;
    const char* extension;
    const char* used;
  };
  for (const auto& c : {
           Case{"/tmp/Fehler", ".xls", "/tmp/Fehler.xls"},
           Case{"/tmp/a.b/list", ".xls", "/tmp/a.b/list.xls"},
           Case{"/tmp/Fehler.xls", ".xls", "/tmp/Fehler.xls"},
           Case{"/tmp/Fehler.txt", ".xls", "/tmp/Fehler.txt"},
           Case{"/tmp/Fehler.de", ".xls", "/tmp/Fehler.de"},
           Case{"/tmp/Fehler.x", ".xls", "/tmp/Fehler.x"},
           Case{"/tmp/Fehler.xlsx", ".xls", "/tmp/Fehler.xlsx.xls"},
           Case{"ab", ".xls", "ab.xls"},
           Case{"Anlage", ".cfg", "Anlage.cfg"},
           Case{"Anlage.gdt", ".cfg", "Anlage.gdt"},
           Case{"Profil.nacht", ".ini", "Profil.nacht.ini"},
           Case{"Typ7.alt", ".prd", "Typ7.alt"},
       })
    EXPECT_EQ(ApplyExtensionRule(c.chosen, c.extension), c.used) << c.chosen;
}

}  // namespace
}  // namespace q6
