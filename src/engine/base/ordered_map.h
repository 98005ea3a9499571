// The map for wherever the order of insertion shows.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

#include "engine/base/error.h"

namespace Engine {

/// Walks in the order of insertion; look-up, insertion and removal take constant time. Removing an entry disturbs no
/// iterator or reference but its own.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using Entries = std::list<std::pair<const K, V>>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<const K, V>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Append(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  /// Null when the key is missing.
  V* Find(const K& key) {
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &found->second->second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return m_index.contains(key); }

  /// Throws when the key is missing.
  V& At(const K& key) {
    V* value = Find(key);
    if (!value) throw Error("the key is not in the map");
    return *value;
  }
  const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

  /// Throws when the key is there already.
  V& Add(const K& key, V value) {
    if (Contains(key)) throw Error("the key is in the map already");
    return Append(key, std::move(value));
  }

  /// A key that is there already keeps its place.
  V& Set(const K& key, V value) {
    if (V* existing = Find(key)) return *existing = std::move(value);
    return Append(key, std::move(value));
  }

  V& GetOrAdd(const K& key) {
    V* existing = Find(key);
    return existing ? *existing : Append(key, V());
  }

  bool Remove(const K& key) {
    const auto found = m_index.find(key);
    if (found == m_index.end()) return false;
    const auto entry = found->second;
    m_index.erase(found);
    m_entries.erase(entry);
    return true;
  }

  void Clear() {
    m_index.clear();
    m_entries.clear();
  }

  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  auto begin() { return m_entries.begin(); }
  auto end() { return m_entries.end(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  V& Append(const K& key, V value) {
    const auto entry = m_entries.emplace(m_entries.end(), key, std::move(value));
    m_index.emplace(key, entry);
    return entry->second;
  }

  Entries m_entries;
  std::unordered_map<K, typename Entries::iterator, Hash> m_index;
};

}  // namespace Engine
