/*
 * Turns shader property names into small numbers and stores values under them. A process-wide
 * table gives each new name the next number, so ids can be compared without touching text.
 * `PropertyTable` keeps a flat list with one entry per id, searched from the front, and
 * `KeywordSet` does the same for ids that are merely on or off.
 */
#include "engine/render/property_block.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/lasting.h"

namespace Engine {
namespace {

struct Names {
  struct Name {
    std::string text;
    PropertyId tiling;
  };

  // It starts with one entry, so 0 is taken and the first new name gets 1. Entries are not
  // removed, which keeps the numbers valid.
  std::deque<Name> by_number{1};  // A deque, since the map's keys point into it.
  std::unordered_map<std::string_view, int> numbers{{"", 0}};
};

template <class T>
T ValueOr(const PropertyValue* value) {
  // Gives null both for a missing value and for one of another type, so reading a float as a
  // matrix yields `T{}` rather than an error.
  const T* held = std::get_if<T>(value);
  return held ? *held : T{};
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  Names& names = Lasting<Names>();
  if (const auto found = names.numbers.find(name); found != names.numbers.end()) {
    m_number = found->second;
    return;
  }
  // The size before the insertion is the index of the new entry: with three entries, the new name
  // gets 3.
  m_number = static_cast<int>(names.by_number.size());
  names.by_number.push_back({std::string(name), {}});
  // The key must view the stored copy, because the characters behind `name` may not outlive this
  // call.
  names.numbers.emplace(names.by_number.back().text, m_number);
}

// Goes back through the name, so the id found is the one that the name itself gives.
PropertyId PropertyId::FromNumber(int number) { return At(Lasting<Names>().by_number, number).text; }

PropertyId PropertyId::MainColor() {
  static const PropertyId kId("_Color");
  return kId;
}

PropertyId PropertyId::MainTexture() {
  static const PropertyId kId("_MainTex");
  return kId;
}

PropertyId PropertyId::Tiling() const {
  Names::Name& name = Lasting<Names>().by_number[m_number];
  // Made on first use and then remembered: "_MainTex" leads to "_MainTex_ST". Registering that
  // name adds to the deque while `name` still refers into it, which is valid because adding at the
  // end of a deque moves no element.
  if (name.tiling == PropertyId()) name.tiling = name.text + "_ST";
  return name.tiling;
}

void PropertyTable::Set(PropertyId id, PropertyValue value) {
  const auto entry = std::ranges::find(m_entries, id, &Entry::id);
  if (entry == m_entries.end()) {
    m_entries.push_back({id, std::move(value)});
  } else {
    // Replaces the old value even when its type differs, so an id never has two entries.
    entry->value = std::move(value);
  }
}

void PropertyTable::SetFloatArray(PropertyId id, std::span<const float> values) {
  const auto entry = std::ranges::find(m_entries, id, &Entry::id);
  if (auto* array = entry == m_entries.end() ? nullptr : std::get_if<std::vector<float>>(&entry->value)) {
    // Reuses the array's memory, so setting an array of the same length again need not allocate.
    array->assign(values.begin(), values.end());
  } else {
    Set(id, std::vector<float>(values.begin(), values.end()));
  }
}

void PropertyTable::AddMissing(const PropertyTable& other) {
  for (const Entry& entry : other.m_entries) {
    // Values already here win: if both tables have "_Color", this one's stays.
    if (!Find(entry.id)) m_entries.push_back(entry);
  }
}

float PropertyTable::GetFloat(PropertyId id) const { return ValueOr<float>(Find(id)); }

Vector4 PropertyTable::GetVector(PropertyId id) const { return ValueOr<Vector4>(Find(id)); }

Color PropertyTable::GetColor(PropertyId id) const {
  // A colour is read from a `Vector4`, so `GetVector` on the same id sees the same four numbers.
  const Vector4 value = GetVector(id);
  return {value.x, value.y, value.z, value.w};
}

Matrix4 PropertyTable::GetMatrix(PropertyId id) const { return ValueOr<Matrix4>(Find(id)); }

std::shared_ptr<Texture> PropertyTable::GetTexture(PropertyId id) const {
  return ValueOr<std::shared_ptr<Texture>>(Find(id));
}

std::span<const float> PropertyTable::GetFloatArray(PropertyId id) const {
  // Not through `ValueOr`, which returns a copy that the span would outlive. The span views the
  // table's own array, so it must not be kept once that entry is set again.
  const auto* array = std::get_if<std::vector<float>>(Find(id));
  return array ? std::span<const float>(*array) : std::span<const float>();
}

void KeywordSet::Set(PropertyId keyword, bool enabled) {
  if (!enabled) {
    std::erase(m_enabled, keyword);
  } else if (!Contains(keyword)) {
    m_enabled.push_back(keyword);
  }
}

bool KeywordSet::Contains(PropertyId keyword) const { return std::ranges::find(m_enabled, keyword) != m_enabled.end(); }

}  // namespace Engine
