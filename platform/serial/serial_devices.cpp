/*
 * Sorts device names in natural order and gathers the ports Qt's serial port information reports.
 * NaturalOrder compares a key of prefix, significant digit count and significant digits, then
 * falls back to plain string order. QtPortHardware joins each port's description, maker and serial
 * number, trimmed, into one text, leaving out empty and repeated words.
 */
#include "platform/serial/serial_devices.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <cctype>
#include <tuple>

namespace q6 {
namespace {

// The name without its trailing digits, and their value.
std::tuple<std::string_view, std::size_t, std::string_view> NaturalKey(std::string_view name) {
  std::size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  const std::string_view number = name.substr(digits);
  // Leading zeros aside, a longer number is a larger one.
  const std::string_view significant =
      number.substr(std::min(number.find_first_not_of('0'), number.size()));
  // For "ttyS010" the key is ("ttyS", 2, "10"), and "ttyS9" gives ("ttyS", 1, "9"), so 9 comes
  // first; an all-zero number such as "00" gives a count of 0 and an empty text.
  return {name.substr(0, digits), significant.size(), significant};
}

}  // namespace

bool NaturalOrder(const std::string& left, const std::string& right) {
  const auto leftKey = NaturalKey(left);
  const auto rightKey = NaturalKey(right);
  if (leftKey != rightKey) return leftKey < rightKey;
  // Names with equal keys, such as "ttyS1" and "ttyS01", still get a strict order from their plain
  // text.
  return left < right;
}

std::vector<PortHardware> QtPortHardware() {
  std::vector<PortHardware> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    QStringList words;
    // Repeats are checked after trimming, so the same word with other spacing appears once.
    for (const QString& word : {info.description(), info.manufacturer(), info.serialNumber()})
      if (!word.trimmed().isEmpty() && !words.contains(word.trimmed())) words << word.trimmed();
    ports.push_back({.path = info.systemLocation().toStdString(),
                     .description = words.join(QStringLiteral(", ")).toStdString()});
  }
  return ports;
}

}  // namespace q6
