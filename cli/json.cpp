/*
 * Renders report values two ways: ToJson writes compact JSON with strings escaped by Quoted, and
 * PlainText and ToText write lines for people. Numbers are kept as their text from start to end,
 * so the digits the window showed are written exactly, and Shown uses IsPlainNumber to decide
 * whether a window text becomes a number or a string.
 */
#include "cli/json.h"

#include <algorithm>
#include <cstdio>

namespace q6::cli {
namespace {

// Accepts an optional minus sign, digits and an optional dot followed by digits: "-12.50" and
// "0.5" pass; "007", "1.", ".5", "1e3" and "-" fail.
bool IsPlainNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view whole = text.substr(0, text.find('.'));
  // JSON writes no leading zeros.
  if (!digits(whole) || (whole.size() > 1 && whole.front() == '0')) return false;
  // With a dot, at least one digit must follow it: for "1." the rest is empty and fails, and for
  // "1.2.3" the rest "2.3" holds a dot and fails.
  return whole.size() == text.size() || digits(text.substr(whole.size() + 1));
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Only quotes, backslashes and control characters are escaped; bytes from 0x80 up pass
    // through, which keeps UTF-8 intact.
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace

std::string PlainText(const JsonValue& value) {
  struct Visitor {
    std::string operator()(bool flag) const { return flag ? "yes" : "no"; }
    std::string operator()(const JsonNumber& number) const { return number.text; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const JsonObject& object) const {
      std::string line;
      for (const auto& [key, member] : object.members()) {
        // The separator goes only between collected texts, so an object with the values 3, "x" and
        // "y" gives "3  x  y".
        if (!line.empty()) line += "  ";
        line += PlainText(member);
      }
      return line;
    }
    // Arrays give no text here; ToText lists arrays that are direct members of the report itself,
    // so deeper arrays do not appear in text output.
    std::string operator()(const JsonArray&) const { return {}; }
  };
  return std::visit(Visitor{}, value.value());
}

JsonObject& JsonObject::add(std::string key, JsonValue value) {
  members_.emplace_back(std::move(key), std::move(value));
  return *this;
}

JsonValue JsonValue::Shown(std::string text) {
  if (IsPlainNumber(text)) return JsonNumber{std::move(text)};
  return JsonValue(std::move(text));
}

std::string ToJson(const JsonValue& value) {
  struct Visitor {
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(const JsonNumber& number) const { return number.text; }
    std::string operator()(const std::string& text) const { return Quoted(text); }
    std::string operator()(const JsonObject& object) const {
      std::string text = "{";
      for (const auto& [key, member] : object.members()) {
        // Once anything follows the opening brace, each later member is preceded by a comma.
        if (text.size() > 1) text += ',';
        text += Quoted(key) + ':' + ToJson(member);
      }
      return text + '}';
    }
    std::string operator()(const JsonArray& array) const {
      std::string text = "[";
      for (const JsonValue& element : array) {
        if (text.size() > 1) text += ',';
        text += ToJson(element);
      }
      return text + ']';
    }
  };
  return std::visit(Visitor{}, value.value());
}

std::string ToText(const JsonObject& report) {
  std::string text;
  for (const auto& [key, member] : report.members()) {
    // An array prints one line per element with no label; any other member prints a "key: value"
    // line, so "device_number" is labelled "device number".
    if (const auto* array = std::get_if<JsonArray>(&member.value())) {
      for (const JsonValue& element : *array) text += PlainText(element) + '\n';
    } else {
      std::string label = key;
      std::replace(label.begin(), label.end(), '_', ' ');
      text += label + ": " + PlainText(member) + '\n';
    }
  }
  return text;
}

}  // namespace q6::cli
