// A mask that the player paints with a finger.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class CommandBuffer;
class Material;
class Mesh;
class RenderTexture;
}  // namespace Engine

namespace Presentation {

/// Stamps each stroke into a one-channel texture that covers the screen, and hands that to its mesh renderer's material
/// as "_AlphaTex". Positions are screen pixels from the bottom left.
class DrawMask : public Engine::Behaviour {
 public:
  using Handler = Engine::Callback<void(Engine::Vector3)>;

  static void Describe(Engine::Type<DrawMask>& type);

  /// `segments` + 1 points from `mid` to `end`; `start` is the control point. Throws for fewer than one segment, or an
  /// absurd number.
  static std::vector<Engine::Vector2> Beizier(Engine::Vector2 start, Engine::Vector2 mid, Engine::Vector2 end,
                                              int segments);

  /// For the press, each stamped point, and the release.
  void RegisterHandler(Handler on_start, Handler on_update, Handler on_end);
  /// Switches the input on or off.
  void SetTriggerVisible(bool on);
  /// Throws after `Dispose`.
  void ResetMask();
  /// Frees the texture; strokes are ignored from then on.
  void Dispose();

  static inline float brushSize = 100;  // Pixels; each new mask fits it to the screen.

  std::shared_ptr<Engine::Material> mat;
  std::shared_ptr<Engine::Material> brushMaterial;
  float step = 3;  // Pixels from stamp to stamp.

 private:
  void OnCreate() override;
  void Start() override { AllowInstancing(); }
  void Update() override;

  void AllowInstancing() const;
  void ReadPointer();
  void ExtendStroke(Engine::Vector2 pointer);
  void Stamp();
  Engine::CommandBuffer& ResetBuffer(bool clear);

  bool bTrigger = false;
  bool startDraw = false;
  bool isDirty = false;
  Engine::Vector2 lastPos;
  Engine::Vector2 penultPos;
  std::vector<Engine::Vector2> points;

  std::shared_ptr<Engine::Mesh> brush;
  std::shared_ptr<Engine::RenderTexture> rt;
  std::shared_ptr<Engine::CommandBuffer> buffer;
  Engine::Matrix4 matrixProj;
  std::vector<Engine::Matrix4> arrInstancingMatrixs;

  Handler onStartHandler;
  Handler onUpdateHandler;
  Handler onEndHandler;
};

}  // namespace Presentation
