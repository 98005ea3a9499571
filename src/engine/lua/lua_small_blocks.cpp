#include "engine/lua/lua_small_blocks.h"

#include <algorithm>
#include <cstdlib>
#include <lua.hpp>
#include <utility>

namespace Engine {

static_assert(alignof(lua_Number) <= 8 && alignof(lua_Integer) <= 8 && alignof(void*) <= 8);

LuaSmallBlocks::~LuaSmallBlocks() {
  for (std::byte* slab : m_slabs) std::free(slab);
}

void* LuaSmallBlocks::Take(size_t size) {
  const size_t list = ListOf(size);
  if (Vacancy* vacant = m_vacant[list]) {
    m_vacant[list] = vacant->next;
    return vacant;
  }
  const size_t bytes = (list + 1) * kStep;
  if (m_left < bytes) {
    // The rest of the last slab stays unused; the system maps its pages only once they are written.
    auto* slab = static_cast<std::byte*>(std::malloc(kSlabBytes));
    if (!slab) return nullptr;
    m_slabs.insert(std::ranges::upper_bound(m_slabs, slab), slab);
    m_next = slab;
    m_left = kSlabBytes;
  }
  m_left -= bytes;
  return std::exchange(m_next, m_next + bytes);
}

bool LuaSmallBlocks::Owns(const void* block) const {
  const auto* byte = static_cast<const std::byte*>(block);
  // A collection frees objects in runs that were made together.
  if (m_lastSlab && byte >= m_lastSlab && byte < m_lastSlab + kSlabBytes) return true;
  const auto after = std::ranges::upper_bound(m_slabs, byte, std::less<>{});
  if (after == m_slabs.begin() || byte >= *std::prev(after) + kSlabBytes) return false;
  m_lastSlab = *std::prev(after);
  return true;
}

void LuaSmallBlocks::Give(void* block, size_t size) {
  const size_t list = ListOf(size);
  m_vacant[list] = new (block) Vacancy{m_vacant[list]};
}

}  // namespace Engine
