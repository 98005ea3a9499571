// A guardian's slots as the artist placed them, and the units that are loaded onto them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "troops/description/troop_enums.h"
#include "troops/units/cell_base.h"
#include "troops/units/cell_clone.h"

namespace Troop {

class CellNoTex;

class GuardianFormationMap : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<GuardianFormationMap>& type);

  struct UnitDummyConfig {
    static void Describe(Engine::Type<UnitDummyConfig>& type);

    std::string unitPrefab;
    int unitType = 0;  // decides the slot's category; 0 has none
  };

  /// Loads a unit onto every authored slot, in place of any there, and then binds the special unit.
  void LoadUnit();
  /// Loads the first hero, unless one is there.
  void SetHeroUnit(const std::optional<std::vector<int>>& heros);
  void SetUnitColor(Engine::Color color) { m_unitColor = color; }
  /// Near the camera, every authored slot gets an extra unit beside it.
  void UpdateLod(int curLodLevel, ENMU_SQUARE_STAT fst, ENMU_SPRITE_STATE sst);
  /// For a despawn. The extra units stay, unless they have left their slots.
  void Reset();
  /// Gives back the slot units and the hero, those still under way too.
  void DestroyUnit();

  int UnitTotalNumByCateoory(int category) const;
  int UnitNumByCategory(int category) const;
  /// Kills in authored order; answers how many died.
  int DieUnit(int category, int num);
  /// Gives each slot unit the nearest free slot, without moving it.
  void Remap();

  /// The authored slots, then the extra ones.
  SlotList Slots() const;
  void ForEachUnit(Engine::FunctionRef<void(CellBase&)> visit) const;
  Engine::Ref<CellBase> Hero() const { return m_unitHero; }
  /// These throw when the template lacks the part.
  CellClone& HeroSlot() const;
  CellNoTex& Special() const;
  CellClone& SpecialSlot() const;

  void Update() override;
  void OnDestroy() override;

 private:
  using Objects = std::vector<Engine::Ref<Engine::GameObject>>;
  using Units = std::vector<Engine::Ref<CellBase>>;

  SlotList AuthoredSlots() const;
  /// Of the authored slots, those whose type is of the category.
  SlotList SlotsOfCategory(int category) const;
  void AddSlotUnit(CellClone& slot, CellBase& unit);
  void Tint(const CellBase& unit) const;
  void ReleaseSlotUnits();
  void AddExtraSlot(CellClone& extra, int index, int lod_level, ENMU_SPRITE_STATE state);
  void ReleaseExtras();

  std::vector<UnitDummyConfig> m_dummysConfig;  // in the order of m_dummys
  Objects m_dummys;
  Units m_units;  // in the order of arrival; a dead one's entry is empty
  Engine::Ref<Engine::GameObject> m_unitNoTexDummy;
  Engine::Ref<Engine::GameObject> m_unitNoTex;
  Engine::Ref<Engine::GameObject> m_unitHeroDummy;
  Engine::Ref<CellBase> m_unitHero;
  SlotList m_lodDummys;
  Units m_lodUnits;
  Engine::Color m_unitColor{1, 0, 0, 1};
  bool m_isDebug = false;  // shows a cube on each slot
  Objects m_cubes;
  LoadGeneration m_loadFrame;  // of the slot units and the hero
  LoadGeneration m_nLoadLoad;  // of the extra units
};

}  // namespace Troop
