// Shows a skill's area on the ground, with one indicator template for each shape.
#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "presentation/indicators/draw_type.h"

namespace Presentation {

/// Each shape is loaded once and kept until `destroy`, which is the only release.
class SkillAreaTool : public Engine::Behaviour, public AreaSizes {
 public:
  static void Describe(Engine::Type<SkillAreaTool>& type);

  /// `type` is 1 for a sector, 2 a circle, 3 a rectangle; any other only stores the sizes. Only an `enemy` of 1 is red.
  /// A shape that is loaded already stays under the parent that it has.
  void LuaCallStartDraw(int type, float angle, float radius, float length, float width,
                        Engine::Ref<Engine::Transform> parent, int enemy);
  /// Hides every shape, also one that is still loading.
  void LuaCallStopDraw();
  void destroy();

  DrawType drawType = DrawType::DrawSectorSolid;
  bool isEnemy = false;

 private:
  struct Indicator {
    Engine::Ref<Engine::GameObject> object;
    int64_t guid = 0;
    bool wanted = false;
  };

  Indicator& IndicatorOf(DrawType shape) { return m_indicators.at(static_cast<size_t>(shape)); }
  void OnDestroy() override;
  void Load(DrawType shape, Engine::Ref<Engine::Transform> parent);
  void Show(DrawType shape, Engine::GameObject& object) const;
  void SetColor(const Engine::Transform& shape) const;

  std::string path = "Assets/GameRes/PipeSkillIndiactor/Perfab/";
  Engine::Color defColor{0, 255, 248, 1};  // Far above full intensity; the shaders clamp it.
  std::array<Indicator, 3> m_indicators;
};

}  // namespace Presentation
