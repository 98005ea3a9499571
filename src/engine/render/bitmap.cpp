#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/lasting.h"

namespace Engine {
namespace {

constexpr int kJpgQuality = 75;
constexpr int64_t kMostJpgPixelsPerByte = 512;   // Each block of 64 takes a bit at the least.
constexpr int64_t kMostPngPixelsPerByte = 8256;  // A bit each, deflated as far as that goes.

// The decoder knows more formats, most of them with no signature to refuse a damaged file by.
bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
bool IsJpg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8"); }

bool HasWholeChunks(std::string_view png) {
  constexpr size_t kSignatureSize = 8;
  constexpr size_t kWordSize = 4;
  constexpr size_t kFrameSize = 3 * kWordSize;  // Length, name and checksum.
  for (size_t at = kSignatureSize; at + kFrameSize <= png.size();) {
    if (png.substr(at + kWordSize, kWordSize) == "IEND") return true;
    size_t length = 0;
    for (const char byte : png.substr(at, kWordSize)) length = length << CHAR_BIT | static_cast<uint8_t>(byte);
    at += kFrameSize + length;
  }
  return false;
}

/// The decoder allocates what a file claims before it looks at what is there, and makes up what a JPG lacks.
bool CanHold(std::string_view file, int64_t pixels) {
  if (IsJpg(file)) return pixels <= kMostJpgPixelsPerByte * std::ssize(file);
  return pixels <= kMostPngPixelsPerByte * std::ssize(file) && HasWholeChunks(file);
}

void Append(void* text, void* data, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool Holds(const Bitmap& bitmap, int x, int y) { return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height; }

size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
  return (static_cast<size_t>(y) * bitmap.width + x) * bitmap.channels;
}

struct Decoded {
  std::string bytes;
  Bitmap bitmap;
};

/// Pictures decoded on another thread, waiting for a `Decode` of their bytes. Callers hold `lock`.
struct DecodedAhead {
  std::mutex lock;
  std::future<std::vector<Decoded>> coming;
  std::vector<Decoded> ready;

  std::vector<Decoded>& Ready() {
    if (coming.valid()) {
      std::vector<Decoded> more = coming.get();
      std::move(more.begin(), more.end(), std::back_inserter(ready));
    }
    return ready;
  }
};

/// Safe on any thread: stb's own setting for flipping is shared by all of them, so the rows are turned here.
Bitmap DecodeNow(std::string_view bytes) {
  if (!(IsPng(bytes) || IsJpg(bytes)) || bytes.size() > INT_MAX) throw Error("not a PNG or JPG image");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());

  Bitmap bitmap;
  if (stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, nullptr) == 0) throw Error("damaged image");
  if (bitmap.width > Bitmap::kMaxSide || bitmap.height > Bitmap::kMaxSide) {
    throw Error("an image of {} x {} is too large", bitmap.width, bitmap.height);
  }
  if (!CanHold(bytes, int64_t{bitmap.width} * bitmap.height)) throw Error("damaged image");
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, nullptr, bitmap.channels), stbi_image_free);
  if (!pixels) throw Error("damaged image");
  const size_t row = static_cast<size_t>(bitmap.width) * bitmap.channels;
  bitmap.pixels.resize(row * bitmap.height);
  for (size_t y = 0; y < static_cast<size_t>(bitmap.height); ++y) {
    std::copy_n(pixels.get() + y * row, row, bitmap.pixels.end() - static_cast<ptrdiff_t>((y + 1) * row));
  }
  return bitmap;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
  {
    DecodedAhead& ahead = Lasting<DecodedAhead>();
    const std::lock_guard held(ahead.lock);
    std::vector<Decoded>& ready = ahead.Ready();
    if (const auto found = std::ranges::find(ready, bytes, &Decoded::bytes); found != ready.end()) {
      Bitmap bitmap = std::move(found->bitmap);
      ready.erase(found);
      return bitmap;
    }
  }
  return DecodeNow(bytes);
}

void Bitmap::DecodeAhead(std::function<std::vector<std::string>()> read) {
  DecodedAhead& ahead = Lasting<DecodedAhead>();
  const std::lock_guard held(ahead.lock);
  ahead.Ready();
  ahead.coming = std::async(std::launch::async, [read = std::move(read)] {
    std::vector<Decoded> decoded;
    try {
      for (std::string& bytes : read()) {
        // What is no picture, or a damaged one, is left for `Decode`, which then reports it as it always does.
        try {
          Bitmap bitmap = DecodeNow(bytes);
          decoded.push_back({std::move(bytes), std::move(bitmap)});
        } catch (const std::exception&) {
        }
      }
    } catch (const std::exception&) {
    }
    return decoded;
  });
}

void Bitmap::ForgetDecodedAhead() {
  DecodedAhead& ahead = Lasting<DecodedAhead>();
  const std::lock_guard held(ahead.lock);
  ahead.Ready().clear();
}

Color32 Bitmap::Get(int x, int y) const {
  if (!Holds(*this, x, y)) return {0, 0, 0, 0};
  const uint8_t* pixel = pixels.data() + OffsetOf(*this, x, y);
  if (channels == 1) return {UINT8_MAX, UINT8_MAX, UINT8_MAX, *pixel};
  return {pixel[0], pixel[1], pixel[2], channels == 4 ? pixel[3] : uint8_t{UINT8_MAX}};
}

void Bitmap::Set(int x, int y, Color32 color) {
  if (!Holds(*this, x, y)) return;
  std::memcpy(pixels.data() + OffsetOf(*this, x, y), channels == 1 ? &color.a : static_cast<void*>(&color), channels);
}

std::string Bitmap::EncodePng() const {
  std::string file;
  stbi_flip_vertically_on_write(1);
  if (stbi_write_png_to_func(Append, &file, width, height, channels, pixels.data(), 0) == 0) {
    throw Error("cannot encode a PNG of {} x {}", width, height);
  }
  return file;
}

std::string Bitmap::EncodeJpg() const {
  std::string file;
  stbi_flip_vertically_on_write(1);
  if (stbi_write_jpg_to_func(Append, &file, width, height, channels, pixels.data(), kJpgQuality) == 0) {
    throw Error("cannot encode a JPG of {} x {}", width, height);
  }
  return file;
}

}  // namespace Engine
