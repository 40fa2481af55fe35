#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace q6 {

// One item of the power class selection: its caption, what the dimmer stores for it, the power
// limits the class presets, and the names written into the product data words. The material
// number here is the built-in one; production may supply its own (MaterialNumbers).
struct PowerClass {
  std::string_view caption;
  int value;
  int reductionOn;
  int reductionOff;
  int overload;
  std::string_view modelName;
  std::string_view materialNumber;
};

// By item index of the power class selection.
inline constexpr std::array<PowerClass, 8> kPowerClasses = {{
    {"500 W", 6, 550, 525, 600, "VRK500  ", "60500506"},
    {"1500 W", 7, 1800, 1750, 1900, "VRKA1500", "60501506"},
    {"2000 W", 0, 2200, 2150, 2400, "VRKA2000", "60502006"},
    {"2500 W", 1, 2750, 2700, 3000, "VRKA2500", "60502506"},
    {"3000 W", 2, 3300, 3250, 3600, "VRKA3000", "60503006"},
    {"3500 W", 3, 3645, 3595, 3855, "VRKA3500", "60503506"},
    {"4000 W", 4, 4000, 3950, 4150, "VRKA4000", "60504006"},
    {"Test", 5, 6000, 6000, 6000, "VRKAX000", "60509906"},
}};

// The item a power class value unknown to the table selects ("1500 W").
inline constexpr int kUnknownPowerClassIndex = 1;
// Characters of a material number: four words of two.
inline constexpr std::size_t kMaterialNumberLength = 8;

int IndexToPowerClass(int index);
int PowerClassToIndex(int value);
// The class of a value; a value outside the table is treated as the class "Test".
const PowerClass& PowerClassOfValue(int value);

// The material number of each power class, by item index.
using MaterialNumbers = std::array<std::string, kPowerClasses.size()>;
MaterialNumbers BuiltInMaterialNumbers();
// The number of the class of `value`, chosen as PowerClassOfValue chooses the class.
const std::string& MaterialNumberOf(const MaterialNumbers& numbers, int value);

}  // namespace q6
