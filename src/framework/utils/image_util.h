// Textures to and from image files. A failure is logged, and gives none or false.
#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Client {

struct ImageUtil {
  using TexturePtr = std::shared_ptr<Engine::Texture2D>;

  enum class FlipType { UpDownFlip, LeftRightFlip, AllFlip };

  static TexturePtr ReadFromFile(const std::string& path, bool unreadable = false);
  /// JPG for the extensions ".jpg" and ".jpeg", in any case, and otherwise PNG.
  static bool SaveImageFile(const std::string& path, const TexturePtr& target);
  /// A mirrored copy.
  static TexturePtr Flip(const TexturePtr& texture, FlipType flipType);

  /// No compression is offered: this gives none, and so `CompressFromPath` writes nothing.
  static TexturePtr Compress(const TexturePtr& originTexture, float proportion);
  static bool CompressFromPath(const std::string& originPath, const std::string& targetPath, float proportion);
};

}  // namespace Client
