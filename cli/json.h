#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace q6::cli {

class JsonValue;

// An object whose members keep the order they were added in.
class JsonObject {
 public:
  JsonObject& add(std::string key, JsonValue value);
  const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }

 private:
  std::vector<std::pair<std::string, JsonValue>> members_;
};

using JsonArray = std::vector<JsonValue>;

// A number is kept as the text it is written with, so values shown by the window keep their digits.
struct JsonNumber {
  std::string text;
};

class JsonValue {
 public:
  JsonValue(bool value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) JsonValue(T value) : value_(JsonNumber{std::to_string(value)}) {}
  JsonValue(JsonNumber value) : value_(std::move(value)) {}
  JsonValue(std::string value) : value_(std::move(value)) {}
  JsonValue(const char* value) : value_(std::string(value)) {}
  JsonValue(JsonObject value) : value_(std::move(value)) {}
  JsonValue(JsonArray value) : value_(std::move(value)) {}

  // A text shown by the window: a number when it reads as a plain decimal one, else a string.
  static JsonValue Shown(std::string text);

  using Variant = std::variant<bool, JsonNumber, std::string, JsonObject, JsonArray>;
  const Variant& value() const { return value_; }

 private:
  Variant value_;
};

// The value on one line, strings escaped as JSON asks (UTF-8 kept as it is).
std::string ToJson(const JsonValue& value);

// A value as a text report shows it: a string without quotes, an object's values joined by two
// blanks.
std::string PlainText(const JsonValue& value);

// As a person reads a report: one "key: value" line per plain member (blanks for the key's
// underscores), one line per element of an
// array, an object element's values joined by two blanks.
std::string ToText(const JsonObject& report);

}  // namespace q6::cli
