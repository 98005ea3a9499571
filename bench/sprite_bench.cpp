// A frame of a crowded map, against the least that GL itself needs for the same picture.

#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/picture.h"
#include "support/sprite_yardstick.h"

namespace {

using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;

constexpr int kSprites = 15000;
constexpr int kFrames = 16;
constexpr int kFrameSide = 16;  // Texels, and about as many pixels.
// A frame of 16 texels is thus 16 / 25 = 0.64 units wide.
constexpr float kPixelsPerUnit = 25;

/// Walks its sprite back and forth, through the frames of the atlas.
class Walker : public Engine::Behaviour {
 public:
  void Update() override {
    ++step;
    // Steps 0 to 15 go forward and 16 to 31 go back, so 32 steps in a row end where they began and
    // the crowd doesn't drift out of the picture. At step 20, 20 / 16 = 1 is odd: the sprite walks
    // back, flipped, and shows frame 4.
    const bool back = step / kFrames % 2 != 0;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + (back ? -stride : stride));
    renderer->sprite = (*frames)[step % kFrames];
    renderer->flipX = back;
  }

  Ref<SpriteRenderer> renderer;
  // Points into the Crowd that made the walker, which must therefore stay in place while walkers
  // update.
  const std::vector<std::shared_ptr<Engine::Sprite>>* frames = nullptr;
  Vector3 stride;
  int step = 0;
};

struct Crowd {
  Crowd() {
    camera->fieldOfView = 30;
    camera->GetTransform().SetPosition({0, 40, -40});
    camera->GetTransform().SetEulerAngles({45, 0, 0});
    // With an alpha below one, overlapping sprites blend, so the picture depends on the order of
    // drawing too.
    atlas->Fill({0.8f, 0.6f, 0.2f, 0.9f});
    for (int frame = 0; frame < kFrames; ++frame) {
      const Engine::Rect rect{static_cast<float>(frame * kFrameSide), 0, kFrameSide, kFrameSide};
      frames.push_back(Engine::Sprite::Create(atlas, rect, Engine::Sprite::kCenter, kPixelsPerUnit));
    }
    using Engine::Random::Range;
    for (int i = 0; i < kSprites; ++i) {
      const auto walker = Testing::Make<Walker>();
      walker->renderer = sprites.emplace_back(walker->GetGameObject().AddComponent<SpriteRenderer>());
      walker->renderer->color = {Range(0.5f, 1.0f), Range(0.5f, 1.0f), 1};
      walker->frames = &frames;
      walker->stride = {Range(-0.02f, 0.02f), 0, Range(-0.02f, 0.02f)};
      // Different starting steps spread the crowd over all the frames and both directions.
      walker->step = i;
      walker->GetTransform().SetPosition({Range(-20.0f, 20.0f), 0, Range(-15.0f, 20.0f)});
      // The same tilt as the camera's, so the quads lie parallel to the picture.
      walker->GetTransform().SetEulerAngles({45, 0, 0});
    }
  }

  Ref<Engine::Camera> camera = Testing::Make<Engine::Camera>();
  std::shared_ptr<Engine::Texture2D> atlas = std::make_shared<Engine::Texture2D>(kFrames * kFrameSide, kFrameSide);
  std::vector<std::shared_ptr<Engine::Sprite>> frames;
  std::vector<Ref<SpriteRenderer>> sprites;
};

void sprite_frame(benchmark::State& state) {
  Testing::OpenWindow(Engine::Screen::kFirstWidth, Engine::Screen::kFirstHeight);
  const Crowd crowd;
  // The comparison starts by reading the picture on the target, so the crowd must have been drawn
  // by then.
  Testing::Step(2);
  Bench::CompareWithOneDrawCall(state, 2, *crowd.camera, crowd.sprites);
}
BENCHMARK(sprite_frame)->Iterations(100);

}  // namespace
