// Json to and from text, apart from the rest because the parser's header is slow to compile.

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/storage/Json.h"

namespace engine {

/// Builds a Json from the parser's events.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json TakeResult() { return std::move(_root); }

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_float(double value, const std::string& /*text*/) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(size_t /*size*/) override { return Open(Json::Object()); }
  bool start_array(size_t /*size*/) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool number_unsigned(uint64_t value) override {
    if (std::in_range<int64_t>(value)) {
      return Put(static_cast<int64_t>(value));
    }
    return Put(static_cast<double>(value));
  }

  bool key(std::string& name) override {
    OpenMembers().push_back({std::move(name), nullptr});
    return true;
  }

  bool parse_error(size_t position, const std::string& /*token*/,
                   const nlohmann::json::exception& /*error*/) override {
    throw JsonError(fmt::format("The text is not JSON: error at byte {}", position));
  }

 private:
  std::vector<JsonMember>& OpenMembers() {
    return std::get<std::vector<JsonMember>>(_open.back()._value);
  }

  bool Put(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (_open.back().IsArray()) {
      _open.back().Add(std::move(value));
    } else {
      OpenMembers().back().value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    if (_open.size() == Json::kMaxDepth) {
      throw JsonError(fmt::format("The JSON is nested more than {} deep", Json::kMaxDepth));
    }
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    Json container = std::move(_open.back());
    _open.pop_back();
    return Put(std::move(container));
  }

  Json _root;
  std::vector<Json> _open;
};

namespace {

nlohmann::ordered_json ToWriterValue(const Json& json) {
  if (json.IsArray()) {
    auto array = nlohmann::ordered_json::array();
    for (const Json& item : json.Items()) {
      array.push_back(ToWriterValue(item));
    }
    return array;
  }
  if (json.IsObject()) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : json.Members()) {
      object[name] = ToWriterValue(value);
    }
    return object;
  }
  if (json.IsText()) {
    return json.AsText();
  }
  if (json.IsInteger()) {
    return json.AsInt64();
  }
  if (json.IsNumber()) {
    return json.AsDouble();
  }
  if (json.IsBool()) {
    return json.AsBool();
  }
  return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  JsonBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::ToText() const {
  constexpr int kCompact = -1;
  return ToWriterValue(*this).dump(kCompact, ' ', false,
                                   nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
