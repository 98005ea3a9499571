// Pictures decoded on another thread before they are asked for.
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/error.h"
#include "engine/render/bitmap.h"

namespace Engine {
namespace {

Bitmap Gradient(int width, int height) {
  Bitmap bitmap{.width = width, .height = height};
  bitmap.pixels.resize(size_t(width) * height * bitmap.channels);
  for (int y = 0; y < height; ++y) {
    // The factors suit the largest picture used here: at 37 by 23 the values reach 36 * 7 = 252
    // and 22 * 11 = 242, so no channel wraps. Each row and column differs, so a flipped or shifted
    // picture would not compare equal.
    for (int x = 0; x < width; ++x) bitmap.Set(x, y, {uint8_t(x * 7), uint8_t(y * 11), uint8_t(x + y), 255});
  }
  return bitmap;
}

TEST(DecodedAhead, GivesWhatDecodingGivesOnceAndLeavesDamagedFilesToReportTheirError) {
  const std::string png = Gradient(37, 23).EncodePng();
  const std::string other = Gradient(5, 9).EncodeJpg();
  const std::string damaged = png.substr(0, png.size() / 2);
  const Bitmap direct = Bitmap::Decode(png);
  ASSERT_EQ(direct.pixels, Gradient(37, 23).pixels);  // rows from the bottom up, as they were written

  std::thread::id reader;
  Bitmap::DecodeAhead([&] {
    // Written on the other thread and read by the test only after the first Decode, which must
    // wait for the reader to have run.
    reader = std::this_thread::get_id();
    return std::vector<std::string>{png, damaged, other};
  });
  const Bitmap taken = Bitmap::Decode(png);
  EXPECT_NE(reader, std::this_thread::get_id());
  EXPECT_EQ(taken.pixels, direct.pixels);
  EXPECT_EQ(taken.width, 37);
  EXPECT_EQ(taken.height, 23);
  // The damage must not surface on the other thread; the error belongs to the caller who asks for
  // that file.
  EXPECT_THROW(Bitmap::Decode(damaged), Error);
  // Taken once: the same bytes decode again as usual.
  EXPECT_EQ(Bitmap::Decode(png).pixels, direct.pixels);

  // JPEG loses detail, so the result is compared with a second decode and not with the gradient.
  // Forgetting in between makes the second one a fresh decode.
  const Bitmap jpg = Bitmap::Decode(other);
  Bitmap::ForgetDecodedAhead();
  EXPECT_EQ(Bitmap::Decode(other).pixels, jpg.pixels);
}

TEST(DecodedAhead, AReaderThatFailsLeavesEveryDecodeAsItWas) {
  // The reader's error is not passed on to anyone: later decodes work as if nothing had been read
  // ahead.
  Bitmap::DecodeAhead([]() -> std::vector<std::string> { throw Error("no such bundle"); });
  const std::string png = Gradient(3, 4).EncodePng();
  EXPECT_EQ(Bitmap::Decode(png).pixels, Gradient(3, 4).pixels);
  Bitmap::ForgetDecodedAhead();
}

}  // namespace
}  // namespace Engine
