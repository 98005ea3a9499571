// Inside the binding: the memory of Lua's small objects, which scripts make and drop by the thousand in a frame.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

/// Blocks of up to `kLargest` bytes, cut from slabs of its own and kept for reuse once freed, one list for each size
/// in steps of eight bytes. Against the general heap, a vector that a script makes and drops costs a pop and a push,
/// with no header and rounding, and a collection's thousands of frees are not sorted into the heap's bins. The slabs go
/// back to the system when this ends. One thread at a time.
class LuaSmallBlocks {
 public:
  static constexpr size_t kLargest = 128;

  LuaSmallBlocks() = default;
  LuaSmallBlocks(const LuaSmallBlocks&) = delete;
  LuaSmallBlocks& operator=(const LuaSmallBlocks&) = delete;
  ~LuaSmallBlocks();

  /// `size` from 1 to `kLargest`. Null when the system has no memory left.
  void* Take(size_t size);
  /// Whether `block` was taken here: blocks from elsewhere are left alone.
  bool Owns(const void* block) const;
  /// `block` was taken here with a size of at least `size`.
  void Give(void* block, size_t size);
  /// Whether a block taken for one of the sizes serves the other as it is.
  static bool Fits(size_t a, size_t b) { return ListOf(a) == ListOf(b); }

 private:
  static constexpr size_t kStep = 8;  // Lua aligns nothing on more than a double or a pointer.
  static constexpr size_t kSlabBytes = size_t{64} * 1024;

  struct Vacancy {
    Vacancy* next;
  };

  static size_t ListOf(size_t size) { return (size - 1) / kStep; }

  std::array<Vacancy*, kLargest / kStep> m_vacant{};
  std::byte* m_next = nullptr;
  size_t m_left = 0;
  std::vector<std::byte*> m_slabs;  // By address.
  mutable const std::byte* m_lastSlab = nullptr;
};

}  // namespace Engine
