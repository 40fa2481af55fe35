/*
 * Maps between the power class values the dimmer stores and the item indexes of the selection,
 * using kPowerClasses. Values missing from the table fall back in two ways: PowerClassToIndex
 * selects the "1500 W" item, while PowerClassOfValue and MaterialNumberOf use the last item,
 * "Test".
 */
#include "core/device/power_class.h"

namespace q6 {

int IndexToPowerClass(int index) {
  // An index out of range gives the last class's value, which is 5, the value of "Test".
  if (index < 0 || index >= static_cast<int>(kPowerClasses.size()))
    return kPowerClasses.back().value;
  return kPowerClasses[static_cast<std::size_t>(index)].value;
}

int PowerClassToIndex(int value) {
  for (std::size_t i = 0; i < kPowerClasses.size(); ++i)
    if (kPowerClasses[i].value == value) return static_cast<int>(i);
  return kUnknownPowerClassIndex;
}

const PowerClass& PowerClassOfValue(int value) {
  for (const PowerClass& powerClass : kPowerClasses)
    if (powerClass.value == value) return powerClass;
  return kPowerClasses.back();
}

MaterialNumbers BuiltInMaterialNumbers() {
  MaterialNumbers numbers;
  for (std::size_t i = 0; i < kPowerClasses.size(); ++i)
    numbers[i] = kPowerClasses[i].materialNumber;
  return numbers;
}

const std::string& MaterialNumberOf(const MaterialNumbers& numbers, int value) {
  // Subtracting the table's start from the returned reference gives the class's position, and that
  // position indexes `numbers`. This works because PowerClassOfValue returns an element of
  // kPowerClasses itself. For example, value 0 gives element 2.
  return numbers[static_cast<std::size_t>(&PowerClassOfValue(value) - kPowerClasses.data())];
}

}  // namespace q6
