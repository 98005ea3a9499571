// A small world for formations: templates, layout tables, the rebuild queue and a zoom.
//
// One soldier shows as one figure. A display row holds 3 of them, is 3 wide, and has 1 in front of it and 0.5 behind.
#pragma once

#include <string>
#include <vector>

#include "support/content_support.h"
#include "troops/description/square_helper.h"
#include "troops/formation/troops.h"
#include "troops/units/cell.h"

namespace Engine {
class Camera;
}

namespace Testing {

// Unit ids. Each is of the category that its number gives.
constexpr int kFootman = 1;
constexpr int kRider = 2;
constexpr int kBowman = 3;
constexpr int kOgre = 4;    // a model
constexpr int kSinker = 5;  // infantry that dies by falling
constexpr int kKing = 104;
constexpr int kQueen = 108;

class FormationTest : public testing::Test {
 protected:
  using Stat = Troop::ENMU_SQUARE_STAT;
  using Kind = Troop::ENMU_MATRIX_TYPE;
  using MoveState = Troop::CellBase::MOVE_STATE;
  using Cells = std::vector<Engine::Ref<Troop::Cell>>;

  void SetUp() override;

  static std::string Prefab(std::string_view name);
  static std::string Info(const std::vector<Troop::TroopsCell>& units, const std::vector<int>& heroes = {},
                          Kind type = Kind::COMMON);

  /// An instance from the resource manager.
  template <class T>
  static Engine::Ref<T> Take(std::string_view name) {
    return TakeObject(Prefab(name))->GetComponent<T>();
  }
  /// A formation at the origin whose units have arrived.
  static Engine::Ref<Troop::Troops> Muster(const std::string& info, std::string_view name = "formation");
  /// Orders a state on the spot.
  static void Order(Troop::Troops& troops, Stat state);
  /// Until every load that is under way, or follows from one, has arrived.
  static void Settle() { Step(5 * kLoadFrames); }
  void Zoom(int level) const;

  /// Every unit that is in the world, wherever it hangs.
  static Cells Units();
  static Cells UnitsOf(const Engine::Component& owner);
  /// The active instances of a template.
  static int Showing(std::string_view name);
  /// The local positions of a block's slots, front to back and left to right.
  static std::vector<Engine::Vector3> Places(const Troop::MatrixRow& block);

 private:
  static Engine::Ref<Engine::GameObject> TakeObject(const std::string& path);

  Engine::Ref<Engine::Camera> m_camera;
};

}  // namespace Testing
