// Crowds of the sample's formations, marching at full detail.
#include <malloc.h>

#include "content/resources/assets_util.h"
#include "engine/base/files.h"
#include "engine/lua/lua_env.h"
#include "engine/render/screen.h"
#include "support/content_support.h"
#include "support/picture.h"
#include "support/sprite_yardstick.h"
#include "troops/formation/troops.h"
#include "troops/units/cell.h"
#include "worldmap/lod/level_detail_manager.h"
#include "worldmap/lod/level_detail_scaler_manager.h"

namespace {

using Engine::Ref;
using Engine::Vector3;
using Testing::Step;
using Troop::Troops;

constexpr int kCrowd = 200;
constexpr int kColumns = 25;
constexpr Vector3 kGap{4.5f, 0, 11};
constexpr Vector3 kMarch{0, 0, 100};
constexpr float kSpeed = 0.5f;  // slow enough that nobody leaves the picture
constexpr float kFullDetailDxf = 1000;
constexpr int kCrowdThreshold = 20;
constexpr int kSettleFrames = 60;
constexpr double kMostBytesPerUnit = 4096;
// A sail that turns round once a second, away from the formations.
constexpr const char* kTurningModel = R"({"type": "Template", "name": "Mill", "position": [-50, 0, -50],
  "children": [{"name": "Sail"}], "components": [{"type": "Engine.Animation", "clip": {"loop": true,
    "channels": [{"path": "Sail", "property": "Euler", "keys": [[0, [0, 0, 0]], [1, [0, 0, 360]]]}]}}]})";

/// The general heap's and the object slabs', which lie outside it.
double HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd + Engine::SlabBytes());
}

/// The screen counts as crowded however many formations there are, so that a unit's work is always the same.
class Field {
 public:
  Field() {
    Testing::UseSampleContent();
    const std::string layout = Testing::SourceFolder() + "/sample/content/Assets/Script/Lua/Views/Troops/Layout.lua";
    Testing::Lua().Global().Set("Layout", Testing::Lua().DoString(Engine::Files::Read(layout).value()));
    m_info = Testing::Lua()
                 .DoString(R"(
      Layout.Install()
      return Layout.Describe({hero = "hero_blue", units = {infantry_blue = 1200, archer_blue = 1200}}, 1)
    )")
                 .As<std::string>();

    Testing::Make<WorldMap::LevelDetailScalerManager>()->SynSquresNumInScreen(kCrowd, kCrowdThreshold);
    WorldMap::LevelDetailScalerManager::instance->m_unit_scale_curve.AddKey({0, 1});
    camera->fieldOfView = 30;
    camera->GetTransform().SetPosition({54, 110, -76});
    camera->GetTransform().SetEulerAngles({45, 0, 0});
    WorldMap::LodManager().UpdateLodDistance(*camera, kFullDetailDxf / camera->fieldOfView);
  }

  /// Musters or dismisses formations until there are so many, all on the march.
  void Resize(size_t count) {
    for (; formations.size() > count; formations.pop_back()) Troop::RecycleInstance(formations.back());
    while (formations.size() < count) Muster();
    Step(kSettleFrames);
    for (const Ref<Troops>& troops : formations) {
      const Vector3 place = troops->GetTransform().Position();
      troops->SetState(Troops::ENMU_SQUARE_STAT::MOVE, place, place + kMarch, kSpeed);
    }
    Step(kSettleFrames);
  }

  /// Whether every sprite unit still shows the camera its face, whatever its formation did.
  bool UnitsFaceTheCamera() const {
    const Engine::Quaternion facing = Engine::Quaternion::Euler(45, 0, 0);  // as a sprite unit holds itself
    for (const Ref<Troops>& troops : formations) {
      for (const auto& unit : troops->GetComponents<Troop::Cell>(Engine::Search::AllChildren)) {
        if (unit->sprite() && std::abs(Dot(unit->GetTransform().Rotation(), facing)) < 1 - 1e-4f) return false;
      }
    }
    return true;
  }

  Bench::Sprites Sprites() const {
    Bench::Sprites sprites;
    for (const Ref<Troops>& troops : formations) {
      for (const auto& sprite : troops->GetComponents<Engine::SpriteRenderer>(Engine::Search::ActiveChildren)) {
        sprites.push_back(sprite);
      }
    }
    return sprites;
  }

  Ref<Engine::Camera> camera = Testing::Make<Engine::Camera>();
  std::vector<Ref<Troops>> formations;

 private:
  void Muster() {
    Tolvane::AssetsUtil::Handle item;
    Tolvane::AssetsUtil::LoadGameObject(0, "Assets/GameRes/Troops/Prefabs/formation.prefab", &item);
    const auto [row, column] = std::div(static_cast<int>(formations.size()), kColumns);
    const Vector3 place = Scale(kGap, {static_cast<float>(column), 0, static_cast<float>(row)});
    Troops& troops = *formations.emplace_back(item->GetGameObject()->GetComponent<Troops>());
    troops.InitPoisition(place, place + kMarch);
    troops.InitFormation(m_info, {});
    // A formation a frame, as the rebuild queue serves them.
    Step();
  }

  std::string m_info;
};

void troops_frame(benchmark::State& state) {
  Field field;
  field.Resize(1);
  const double heap_before = HeapBytes();
  field.Resize(kCrowd + 1);
  const double heap_growth = HeapBytes() - heap_before;
  field.Resize(kCrowd);
  const Bench::Sprites sprites = field.Sprites();
  const auto units = static_cast<double>(sprites.size());

  Testing::OpenWindow(Engine::Screen::kFirstWidth, Engine::Screen::kFirstHeight);
  Step(2);
  Bench::CompareWithOneDrawCall(state, 3, *field.camera, sprites);
  state.counters["units"] = units;
  state.counters["bytes_per_unit"] = heap_growth / units;
  state.counters["bytes_target"] = kMostBytesPerUnit;
}
BENCHMARK(troops_frame)->Iterations(100);

/// Cost per unit of a marching frame without drawing, with `kCrowd` formations against 20. With `turning`, a model
/// elsewhere on the map turns in every frame, so that some transform's rotation changes while the units march.
///
/// The large crowd's units do not fit in the processor's last cache and the small crowd's do (see
/// docs/performance.md), so the ratio follows how much of that cache and of the memory's bandwidth other work leaves.
/// The two sides therefore alternate in many rounds, each stepping its crowd through as many unit steps, so that both
/// measurements of a round last about as long and meet the machine alike; the medians are compared.
void CompareGrowth(benchmark::State& state, bool turning) {
  constexpr int kFrames = 60;  // of the large crowd in a round; the small one steps as many units
  constexpr int kSmallCrowd = 20;
  Field field;
  const Ref<Engine::GameObject> model = turning ? Testing::Spawn(kTurningModel) : nullptr;
  const auto cost_per_unit = [&](size_t formations, int frames) {
    field.Resize(formations);
    const auto units = static_cast<double>(field.Sprites().size());
    const uint32_t turns = model ? model->GetTransform().SubtreeTurns() : 0;
    const double seconds = Bench::Seconds([&] { Step(frames); });
    // Both sides must see the model turn in every frame, or one would be measured without the turns.
    if (model && model->GetTransform().SubtreeTurns() - turns < static_cast<uint32_t>(frames)) {
      state.SkipWithError("the model stood still");
    }
    if (!field.UnitsFaceTheCamera()) state.SkipWithError("a unit lost its angles");
    return seconds / frames / units;
  };
  Bench::Compare(
      state, 1.5, [&] { return cost_per_unit(kCrowd, kFrames); },
      [&] { return cost_per_unit(kSmallCrowd, kFrames * kCrowd / kSmallCrowd); });
}

void troops_growth(benchmark::State& state) { CompareGrowth(state, false); }
BENCHMARK(troops_growth)->Iterations(15);

void troops_growth_turning(benchmark::State& state) { CompareGrowth(state, true); }
BENCHMARK(troops_growth_turning)->Iterations(15);

void rebuild_growth(benchmark::State& state) {
  constexpr int kRebuilds = 15;
  constexpr int kRebuildFrames = 2 * Testing::kLoadFrames;
  Field field;
  // A rebuild is spread over the frames in which its loads arrive. The other units' own steps are switched off, so that
  // they are not timed with it; they stay in every table and list that a rebuild searches.
  const auto cost_among = [&](size_t formations) {
    field.Resize(formations);
    for (const Ref<Troops>& troops : field.formations) {
      for (const auto& each : troops->GetComponents<Engine::Behaviour>(Engine::Search::AllChildren))
        each->SetEnabled(false);
    }
    Step();
    return Bench::Seconds([&] {
             for (int rebuild = 0; rebuild < kRebuilds; ++rebuild) {
               field.formations.front()->UpdateLodNow(0);
               Step(kRebuildFrames);
             }
           }) /
           kRebuilds;
  };
  Bench::Compare(
      state, 2, [&] { return cost_among(kCrowd); }, [&] { return cost_among(2); });
}
BENCHMARK(rebuild_growth)->Iterations(5);

}  // namespace
