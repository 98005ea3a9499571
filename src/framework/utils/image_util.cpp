/*
 * Loads, mirrors and saves textures. Exceptions from reading, encoding and writing are caught here
 * and turned into a log entry and an empty result, so callers check the result instead of
 * catching. The file extension alone decides the encoding.
 */
#include "framework/utils/image_util.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"

namespace Client {
namespace {

using Engine::Texture2D;

bool IsJpg(const std::string& path) {
  const std::string extension = Engine::ToLowerAscii(Engine::Files::Extension(path));
  return extension == ".jpg" || extension == ".jpeg";
}

bool Save(const std::string& path, const Texture2D& texture, bool asJpg) {
  try {
    // Encoding happens inside the try as well, so its exceptions are logged like those of writing.
    Engine::Files::Write(path, asJpg ? texture.EncodeToJPG() : texture.EncodeToPNG());
    return true;
  } catch (const std::exception& failure) {
    Engine::Log::Error("Cannot write the image {}: {}", path, failure.what());
    return false;
  }
}

}  // namespace

ImageUtil::TexturePtr ImageUtil::ReadFromFile(const std::string& path, bool unreadable) {
  try {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->LoadImage(Engine::Require(Engine::Files::Read(path), "the file"));
    texture->Apply(unreadable);
    return texture;
  } catch (const std::exception& failure) {
    Engine::Log::Error("Cannot read the image {}: {}", path, failure.what());
    return nullptr;
  }
}

bool ImageUtil::SaveImageFile(const std::string& path, const TexturePtr& target) {
  // An empty path or a null texture gives false at once, without a log entry.
  return !path.empty() && target && Save(path, *target, IsJpg(path));
}

ImageUtil::TexturePtr ImageUtil::Flip(const TexturePtr& texture, FlipType flipType) {
  if (!texture) return nullptr;
  const int width = texture->Width();
  const int height = texture->Height();
  auto flipped = std::make_shared<Texture2D>(width, height, texture->Format());
  for (int y = 0; y < height; ++y) {
    // Each target pixel fetches its mirrored source. In a picture 4 wide, a left-right flip fills
    // x = 0 from x = 3. AllFlip meets neither exception and mirrors both axes, which equals a half
    // turn.
    const int sourceY = flipType == FlipType::LeftRightFlip ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      flipped->SetPixel(x, y, texture->GetPixel(flipType == FlipType::UpDownFlip ? x : width - 1 - x, sourceY));
    }
  }
  flipped->Apply();
  return flipped;
}

ImageUtil::TexturePtr ImageUtil::Compress(const TexturePtr& /*originTexture*/, float /*proportion*/) { return nullptr; }

bool ImageUtil::CompressFromPath(const std::string& originPath, const std::string& targetPath, float proportion) {
  const TexturePtr origin = ReadFromFile(originPath);
  const TexturePtr compressed = origin ? Compress(origin, proportion) : nullptr;
  // The encoding follows the extension of `originPath`, not that of `targetPath`.
  return compressed && Save(targetPath, *compressed, IsJpg(originPath));
}

}  // namespace Client
