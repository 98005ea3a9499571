// Process-wide services for the scripts: touch input, the graphics level, restarting, the safe area and scrambling.
#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace Tolvane {

class InputManager;

struct CoreUtils {
  enum class GraphicLevel { NONE, LOW, MEDIUM, HIGH };

  static void Describe(Engine::Type<CoreUtils>& type);

  /// Made on first use, and again after `ClearCore`.
  static std::shared_ptr<InputManager> inputManager();
  static void SetInputManager(std::shared_ptr<InputManager> manager);
  static void ClearCore() { SetInputManager(nullptr); }

  static GraphicLevel GetGraphicLevel() { return m_graphic_level; }
  static void SetGraphicLevel(GraphicLevel level) { m_graphic_level = level; }
  /// Only kept for Lua.
  static float getScreenScale() { return m_screenScale; }
  static void setScreenScale(float scale) { m_screenScale = scale; }

  /// Cancels every timer and loads the scene "GameApp" again. Persistent objects, the scripts among them, stay.
  static void RestarGame();

  /// Five integers between commas; "0, 0, 0, 0, 1" on a device that cannot tell.
  static std::string getSafeAreaInsets();
  /// The first four of them.
  static Engine::Vector4 getSafeAreaInset();

  /// Scrambles with the build's table; doing so twice restores the bytes. Throws when the settings hold no table.
  static void Encrypt(std::string& data);
  static void Decrypt(std::string& data) { Encrypt(data); }
  static void EncryptFile(const std::string& path);
  /// In lower-case hexadecimal; empty when there is no such file.
  static std::string GetFileMd5(const std::string& path);

 private:
  static inline GraphicLevel m_graphic_level = GraphicLevel::HIGH;
  static inline float m_screenScale = 1;
};

}  // namespace Tolvane
