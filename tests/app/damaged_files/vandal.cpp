/*
 * Turns bytes and a seed into a damaged copy by one to three blows. Text that parses as a JSON
 * object is mostly damaged as a tree and written out again, while anything else is damaged as raw
 * bytes. Every random choice draws from the one generator of the Vandal, so the outcome hangs on
 * the order of the draws: adding, dropping or moving one changes what a given seed yields.
 */
#include "app/damaged_files/vandal.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/reflect/member.h"
#include "engine/reflect/type_info.h"

namespace Testing {
namespace {

using Engine::Shape;
using Engine::TypeInfo;
using Json = nlohmann::ordered_json;

// Also the longest stretch, in bytes, that one blow erases or repeats.
constexpr size_t kHeaderSize = 64;
constexpr size_t kLongList = 300;
constexpr size_t kLongestRepeated = 200;  // Bytes of JSON.
constexpr size_t kVisitedElements = 4;
constexpr const char* kDigits = "0123456789";

constexpr auto kIntegers = std::to_array<int64_t>(
    {0, -1, 1, 2, 3, 32, 255, 4097, 65536, 20'000'000, INT32_MAX, INT32_MIN, UINT32_MAX, INT64_MAX, INT64_MIN});
// Some are chosen for narrower types: 1e19 exceeds a 64-bit integer, 1e39 exceeds a float, and
// 1e-42 is a float only as a subnormal.
constexpr std::array kNumbers{0.0, -1.0, 0.5, 1e-7, 1e-42, 1e5, 1e9, -1e9, 1e19, 3e38, -3e38, 1e39, 1e300, -1e300};
/// Limits of lengths and counts, and as floats infinity, no number, the largest and the smallest.
constexpr auto kWords = std::to_array<uint32_t>(
    {0, 1, 0x3fff, 0xffff, 0x1000000, 0x7fffffff, 0x80000000, 0xffffffff, 0x7f800000, 0x7fc00000, 0x7f7fffff});
constexpr std::array kTexts{"", ".", "..", "/", "#", "{0}{", "%n%s", "Assets/", "ui://", "Assets/Specimen.prefab"};

class Vandal {
 public:
  explicit Vandal(uint32_t seed) : m_random(seed) {}

  std::string Damage(std::string bytes) {
    // The parser is told not to throw. Broken JSON gives a discarded value, which is no object,
    // and so falls to the byte blows.
    Json document = bytes.starts_with('{') && !OneIn(8) ? Json::parse(bytes, nullptr, false) : Json();
    // The check for emptiness keeps Below() from a limit of 0 once a cut at position 0 has left
    // nothing.
    for (size_t blows = 1 + Below(3); blows > 0 && !bytes.empty(); --blows) {
      document.is_object() ? DamageDocument(document) : DamageBytes(bytes);
    }
    return document.is_object() ? document.dump() : bytes;
  }

 private:
  // The limit must not be 0, so callers rule out empty strings and lists first.
  size_t Below(size_t limit) { return m_random() % limit; }
  bool OneIn(size_t cases) { return Below(cases) == 0; }
  const auto& Pick(const auto& choices) { return choices[Below(choices.size())]; }

  void DamageBytes(std::string& bytes) {
    // At least a third of the blows fall within the first 64 bytes, however large the file is.
    const size_t at = Below(OneIn(3) ? std::min(bytes.size(), kHeaderSize) : bytes.size());
    const size_t length = 1 + Below(kHeaderSize);
    switch (Below(8)) {
      case 0:
        // The position is below the size, so at least one byte goes.
        return bytes.resize(at);
      case 1:
        return void(bytes.erase(at, length));
      case 2:
        return void(bytes.insert(at, bytes.substr(Below(bytes.size()), length)));
      case 3:
      case 4:
        return OverwriteWord(bytes, at);
      case 5:
        return RewriteNumber(bytes, at);
      default:
        bytes[at] = static_cast<char>(OneIn(2) ? m_random() : bytes[at] ^ (1 << Below(8)));
    }
  }

  void OverwriteWord(std::string& bytes, size_t at) {
    const uint32_t word = Pick(kWords);
    std::string four(reinterpret_cast<const char*>(&word), sizeof(word));
    // Either byte order, as formats differ in theirs.
    if (OneIn(2)) std::ranges::reverse(four);
    // Half of the words land on a multiple of four: 10 becomes 10 - 10 % 4 = 8. Near the end fewer
    // than four bytes are replaced, so the file may grow by up to three.
    bytes.replace(OneIn(2) ? at : at - at % four.size(), four.size(), four);
  }

  void RewriteNumber(std::string& text, size_t from) {
    // A start in the middle of a number replaces only its remaining digits. If the digits run to
    // the end of the text, the length is huge and replace() clips it.
    const size_t start = text.find_first_of(kDigits, from);
    if (start != std::string::npos)
      text.replace(start, text.find_first_not_of(kDigits, start) - start, Number().dump());
  }

  void DamageDocument(Json& document) {
    // These pointers hold only until the document changes, so they are collected anew for each
    // blow, and a blow makes one change.
    std::vector<Json*> nodes;
    Collect(document, nodes);
    std::vector<Json*> described;
    std::ranges::copy_if(nodes, std::back_inserter(described), [](Json* node) { return ClassOf(*node); });
    if (!described.empty() && OneIn(2)) {
      Json& node = *Pick(described);
      return SetField(node, *ClassOf(node));
    }
    Json& node = *Pick(nodes);
    // The root is spared, so that it stays an object for the blows that follow.
    if (&node != &document) DamageValue(node, *Pick(nodes));
  }

  /// Only a few elements of a long list, which would otherwise take all the blows.
  void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_array() && node.size() > kVisitedElements) {
      // The same element may be drawn twice, which only makes it likelier to be hit.
      for (size_t i = 0; i < kVisitedElements; ++i) Collect(node[Below(node.size())], nodes);
    } else if (node.is_structured()) {
      for (Json& child : node) Collect(child, nodes);
    }
  }

  // `other` is a copy because it may be an ancestor or a child of `node`, which the assignment
  // overwrites.
  void DamageValue(Json& node, Json other) {
    if (OneIn(5)) {
      node = OneIn(2) ? Anything() : std::move(other);
    } else if (node.is_number()) {
      node = node.is_number_integer() && !OneIn(4) ? Json(Pick(kIntegers)) : Json(Pick(kNumbers));
    } else if (node.is_string()) {
      node = Text();
    } else if (node.is_boolean()) {
      node = !node.get<bool>();
    } else if (!node.empty()) {
      DamageCollection(node);
    }
  }

  void DamageCollection(Json& node) {
    const auto element = std::next(node.begin(), static_cast<ptrdiff_t>(Below(node.size())));
    // Objects only lose a member. Of the blows to arrays, 1/3 erase an element, 2/9 clear the
    // array and 4/9 repeat an element.
    if (node.is_object() || OneIn(3)) return void(node.erase(element));
    if (OneIn(3)) return node.clear();
    const Json repeated = *element;
    // Hundreds of components or whole objects would only be slow.
    const bool light = !repeated.contains("type") && repeated.dump().size() <= kLongestRepeated;
    // A list of 3 grows to 303 or to 5.
    node.insert(element, light && OneIn(2) ? kLongList : 2, repeated);
  }

  /// Null unless the node states a class that has fields.
  static const TypeInfo* ClassOf(const Json& node) {
    // contains() is false for anything but an object, and it must come first: reading an absent
    // key of a constant node is undefined.
    if (!node.contains("type") || !node["type"].is_string()) return nullptr;
    const TypeInfo* type = TypeInfo::Find(node["type"].get<std::string>());
    return type && !FieldsOf(*type).empty() ? type : nullptr;
  }

  static std::vector<const Engine::Field*> FieldsOf(const TypeInfo& type) {
    std::vector<const Engine::Field*> fields;
    ForEachField(type, [&](const Engine::Field& field) { fields.push_back(&field); });
    return fields;
  }

  void SetField(Json& object, const TypeInfo& type) {
    const std::vector<const Engine::Field*> fields = FieldsOf(type);
    if (fields.empty()) return;
    const Engine::Field& field = *Pick(fields);
    // Indexing adds a null member where the object has none, and SetValue then fills it.
    SetValue(object[field.name], field.variable.ops->shape);
  }

  /// Of the right kind, so that it gets past the reader.
  void SetValue(Json& value, const Shape& shape) {
    switch (shape.kind) {
      case Shape::Boolean:
        return void(value = OneIn(2));
      case Shape::Integer:
        return void(value = Pick(kIntegers));
      case Shape::Number:
        return void(value = Pick(kNumbers));
      case Shape::Text:
        return void(value = Text());
      case Shape::Record:
      case Shape::Instance:
        // Half of the instances become null or "." here, which also ends the descent through
        // classes that refer to themselves.
        if (shape.kind == Shape::Instance && OneIn(2)) return void(value = OneIn(2) ? Json() : Json("."));
        if (!value.is_object()) value = Json::object();
        return SetField(value, shape.type());
      default:
        // An array of 0, 1, 3 or 300 equal elements of a random kind; the shape of the elements is
        // not consulted.
        value = Json(Pick(std::array<size_t, 4>{0, 1, 3, kLongList}), Anything());
    }
  }

  Json Number() { return OneIn(2) ? Json(Pick(kIntegers)) : Json(Pick(kNumbers)); }
  Json Text() { return OneIn(8) ? std::string(5000, 'W') : Pick(kTexts); }
  // All six are built before one is picked, so Number() and Text() draw even when their results
  // are dropped. Pick answers a reference into the temporary array, hence the return by value.
  Json Anything() { return Pick(std::array{Json(), Json(true), Number(), Text(), Json::object(), Json(2, Number())}); }

  std::mt19937 m_random;
};

}  // namespace

std::string Vandalise(const std::string& bytes, uint32_t seed) { return Vandal(seed).Damage(bytes); }

}  // namespace Testing
