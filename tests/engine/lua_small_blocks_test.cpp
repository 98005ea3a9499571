/*
 * Takes and gives back small blocks directly, then lets Lua scripts allocate heavily to see that
 * their values survive. The direct test first fills many blocks, next checks that none overlap,
 * and last returns two to see which requests get them again.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/lua/lua_small_blocks.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using namespace Testing;

struct Taken {
  void* block;
  size_t size;
};

TEST(LuaSmallBlocks, BlocksOfEverySizeAreAlignedApartAndReusedBySize) {
  LuaSmallBlocks blocks;
  std::vector<Taken> taken;
  // More than a slab holds, so that blocks lie in several.
  for (int round = 0; round < 200; ++round) {
    for (size_t size = 1; size <= LuaSmallBlocks::kLargest; ++size) {
      void* block = blocks.Take(size);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 8, 0U);
      // The fill is the block's own size, so a neighbour of another size that reached into it
      // would leave a wrong byte. The check waits until all are filled.
      std::memset(block, static_cast<int>(size), size);
      taken.push_back({block, size});
    }
  }
  for (const Taken& each : taken) {
    ASSERT_TRUE(blocks.Owns(each.block));
    const auto* bytes = static_cast<const unsigned char*>(each.block);
    for (size_t at = 0; at < each.size; ++at) ASSERT_EQ(bytes[at], each.size % 256) << "a block overlaps another";
  }
  void* elsewhere = std::malloc(16);
  EXPECT_FALSE(blocks.Owns(elsewhere));
  std::free(elsewhere);

  blocks.Give(taken[5].block, taken[5].size);
  blocks.Give(taken[100].block, taken[100].size);
  EXPECT_EQ(blocks.Take(taken[5].size), taken[5].block);
  // Only one block of this size was given back, so a second request must get another.
  EXPECT_NE(blocks.Take(taken[5].size), taken[5].block);
  // Sizes that round up to the same multiple of 8 share a block: for 101 the other size is 97, the
  // smallest in that group.
  EXPECT_TRUE(LuaSmallBlocks::Fits(taken[100].size, taken[100].size + 1 - taken[100].size % 8));
  EXPECT_EQ(blocks.Take(taken[100].size), taken[100].block);
}

// Scripts' objects grow and shrink across the small blocks and the heap, and keep what they hold.
TEST(LuaSmallBlocks, ScriptsKeepTheirValuesAcrossGrowingAndCollecting) {
  // count is in kilobytes, so at most 64 KB may remain.
  RunLua(R"(
    local before = collectgarbage("count")
    for round = 1, 3 do
      local kept = {}
      for n = 1, 300 do
        local t, text = {}, ""
        for i = 1, n do t[i] = i; t["k" .. i] = -i; text = text .. "x" end
        kept[n] = {t = t, text = text}
      end
      collectgarbage()
      for n = 1, 300, 7 do
        local t = kept[n].t
        assert(#t == n and t["k" .. n] == -n and #kept[n].text == n)
        for i = 1, n do t[i] = nil; t["k" .. i] = nil end
        t.last = n
      end
      collectgarbage()
      for n = 1, 300, 7 do assert(kept[n].t.last == n and next(kept[n].t) == "last") end
    end
    collectgarbage()
    assert(collectgarbage("count") < before + 64, "the count comes back after a collection"))");
}

}  // namespace
}  // namespace Engine
