// The design resolution of the game view, and how a screen differs from it.
#pragma once

#include <string>

#include "engine/base/shared.h"
#include "engine/math/vector.h"

namespace Presentation {

class GameViewUtils : public Engine::Shared {
 public:
  static void Describe(Engine::Type<GameViewUtils>& type);

  /// 1 on a screen at least as wide as the design, else the design's aspect over the screen's. Worked out at the first
  /// read, and not again when the screen changes.
  static float CameraScale();
  static void CaculateScal();
  /// The screen's size over the landscape design's, along that design's shorter side.
  static float GetScale();

  static std::string DefaultName() { return m_portrait ? S_Portrait_DefaultName : S_Landscape_DefaultName; }
  static std::string GameSceneName() { return m_portrait ? "Portrait_Game" : "Landscape_Game"; }
  static float GameDisplayWidth() { return m_portrait ? S_Portrait_width : S_Landscape_width; }
  static float GameDisplayHeight() { return m_portrait ? S_Portrait_height : S_Landscape_height; }
  static float EditorDisplayWidth() { return S_Landscape_width; }
  static float EditorDisplayHeigth() { return S_Landscape_height; }
  static int DisplayRow() { return m_portrait ? S_Portrait_row : S_Landscape_row; }
  static int DisplayColumn() { return m_portrait ? S_Portrait_column : S_Landscape_column; }

  /// Despite its name, true when the screen's size equals `m_old`.
  bool GetDeffDisplaySet() const;

  static inline bool m_portrait = false;
  static inline float m_scale = 0;

 private:
  static constexpr float S_Landscape_width = 1920;
  static constexpr float S_Landscape_height = 1080;
  static constexpr float S_Portrait_width = 1080;
  static constexpr float S_Portrait_height = 1920;
  static constexpr int S_Landscape_row = 9;
  static constexpr int S_Landscape_column = 12;
  static constexpr int S_Portrait_row = 12;
  static constexpr int S_Portrait_column = 9;
  static constexpr const char* S_Portrait_DefaultName = "default_portrait";
  static constexpr const char* S_Landscape_DefaultName = "default_landscape";

  Engine::Vector2 m_old;
};

}  // namespace Presentation
