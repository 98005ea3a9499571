// Meshes on the map that fade in, and that give their object back once they have faded out.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
}

namespace WorldMap {

/// The colour goes to the renderer's shared material, so every object with that material follows.
class FadingMesh : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<FadingMesh>& type);

  enum class STATE { NORMAL, FADE_IN, FADE_OUT };

  /// In takes 0.2 s and out 0.5 s, each from the far end, wherever the alpha stood. A fade that is running already in
  /// that direction goes on.
  void Fade(bool fadeIn);
  /// Shows only after the first `Fade`.
  void SetColor(Engine::Color color);

  void Update() override;

 protected:
  static constexpr float kFadeInTime = 0.2f;
  static constexpr float kFadeOutTime = 0.5f;

  /// One value for all objects of a class: starting a fade changes the pace of those that are running.
  virtual float& FadeTotalTime() const = 0;
  /// Whether the last frame of a fade-out still sets the alpha, to 0.
  virtual bool EndsClear() const = 0;

 private:
  STATE m_state = STATE::NORMAL;
  std::shared_ptr<Engine::Material> m_material;
  Engine::Color m_color;
  float m_fade_time = 0;
};

class GridLines final : public FadingMesh {
 public:
  static void Describe(Engine::Type<GridLines>& type);

  /// Scripts call it, but the template has the mesh.
  void CombineMeshes(const std::vector<float>& /*pos*/, int /*length*/) const {}

 private:
  float& FadeTotalTime() const override { return s_fade_total_time; }
  bool EndsClear() const override { return true; }

  static inline float s_fade_total_time = kFadeOutTime;
};

/// The footprints of buildings, as one mesh.
class CityMesh final : public FadingMesh {
 public:
  static void Describe(Engine::Type<CityMesh>& type);

  /// A footprint for each (x, z) pair among the first `length` values. Throws when there are fewer.
  void CombineMeshes(const std::vector<float>& pos, int length) const;

 private:
  float& FadeTotalTime() const override { return s_fade_total_time; }
  bool EndsClear() const override { return false; }

  static inline float s_fade_total_time = kFadeOutTime;
};

}  // namespace WorldMap
