// How a row block fills the authored slots of a barbarian formation.
#include "engine/base/text.h"
#include "troops/barbarian/barbarian_config.h"
#include "troops/description/cell_datas.h"
#include "troops/formation/troops.h"
#include "troops/rows/matrix_row.h"
#include "troops/units/unit_template.h"

namespace Troop {
namespace {

namespace Log = Engine::Log;
using Engine::Ref;
using Engine::Vector3;

// Roughly the square root of two, the length of a unit square's diagonal.
constexpr float kDiagonal = 1.414f;

// Turns an instance's name back into its template's file name: "Foo(Clone)" gives "Foo.prefab".
std::string TemplateFileName(const CellBase& unit) {
  return Engine::ReplaceAll(unit.Name(), "(Clone)", "") + ".prefab";
}

}  // namespace

// Looks the component up on first use and keeps it. A failed lookup is not kept, so the next call
// tries again.
Ref<BarbarianConfig> MatrixRow::barbarianConfig() {
  if (!m_BarbarianConfig) m_BarbarianConfig = GetComponent<BarbarianConfig>();
  return m_BarbarianConfig;
}

void MatrixRow::UpdateUnitPositionBarabarian() {
  const int lod_level = Formation().GetCurrentLodLevel();
  const auto& configs = Require(barbarianConfig(), "the row block's BarbarianConfig").m_UnitDummys;
  // A slot without a unit keeps this above 0, and the row without extra units.
  const auto pending = std::make_shared<size_t>(configs.size());
  // Loads may finish in any order, so the callbacks share one counter, and whichever arrives last
  // takes it from 1 to 0 and starts the extra units.
  for (const BarbarianConfig::UnitDummyConfig& config : configs) {
    if (config.unitPrefab.empty()) continue;
    // The callback holds copies of the id, path and level, because it may run after this method
    // has returned. The unit is seated for the level at which its load began.
    const auto arrive = [slot = Ref(&config.Slot()), id = config.unitType, pending, lod_level,
                         path = config.unitPrefab](MatrixRow& self, CellBase& unit) {
      ReportUnitTemplateOnce(path, unit.GetGameObject());
      slot->ResumeInitPos();
      self.AddSlot(*slot);
      self.SeatUnit(*slot, unit, id, lod_level);
      if (--*pending == 0) self.UpdateUnitPositionBarabarianLod(lod_level);
    };
    m_loadFrame.Load<CellBase>(this, config.unitPrefab, Afterlife::Destroyed, arrive);
  }
}

void MatrixRow::UpdateUnitPositionBarabarianLod(int lod_level) {
  if (lod_level >= kFarthestLod || IsHeroRow()) return;
  const float spread = kDiagonal * m_expansivity;
  const Engine::Callback<void(CellClone&)> enlist{this, [](MatrixRow& self, CellClone& extra) {
                                                    self.m_dummy_dynamic_array.emplace_back(extra);
                                                    self.AddSlot(extra);
                                                  }};
  float forward = -1;
  // Walks a copy of the list, so slots enlisted while the loop runs cannot upset it or get extras
  // of their own.
  for (const Ref<CellClone>& slot : SlotList(m_dummy_array)) {
    // Flips before the unit check, so an empty slot still takes its turn: slots go forward, back,
    // forward and so on.
    forward = -forward;
    // Measured from OrgPos, not from where the slot stands now. With m_expansivity 2, the first
    // slot moves to z +2 and its two extras stand at x -2.83 and +2.83, z -2.83.
    slot->GetTransform().SetLocalPosition(slot->OrgPos() + Vector3{0, 0, forward * m_expansivity});
    if (!slot->m_unit) continue;
    for (const float side : {-spread, spread}) {
      CloneUnitDummy(slot->OrgPos() + Vector3{side, 0, -forward * spread}, slot->m_unit->unitType(), slot->Name(),
                     TemplateFileName(*slot->m_unit), enlist);
    }
  }
}

// Loads in two stages, first an empty slot and then the unit for it. done runs only once the slot
// has its unit; a null formation, the farthest level or a missing path ends the work without
// calling it.
void MatrixRow::CloneUnitDummy(Vector3 position, int unitType, const std::string& name, const std::string& unitPrefab,
                               Engine::Callback<void(CellClone&)> done) {
  if (!m_formation) return Log::Error("CloneUnitDummy: m_formation is null ----------- unitType = {}", unitType);
  const int lod_level = m_formation->GetCurrentLodLevel();
  if (lod_level >= kFarthestLod) return;
  const auto arrive = [=](MatrixRow& self, CellClone& slot) {
    slot.SetName(name + "_dynamic");
    slot.GetTransform().SetLocalPosition(position);
    slot.UpdateInitPos();
    const std::string path =
        unitPrefab.empty() ? CellDatas::GetInstance().ReadUnitPrefabPathByType(unitType) : unitPrefab;
    if (path.empty()) return Log::Error("CloneUnitDummy: Unit prefab name is nill --- unitType = {}", unitType);
    // Only a path handed in by the caller is checked here; one read from the tables by type goes
    // straight to the load.
    if (!unitPrefab.empty() && !RequireFixedAsset(path,
                                                  "the unit's template again under its file name, which a near "
                                                  "barbarian row loads for its extra units")) {
      return;
    }
    self.m_loadFrame.Load<CellBase>(
        &self, path, Afterlife::Destroyed,
        [slot = Ref(&slot), unitType, lod_level, done, path](MatrixRow& row, CellBase& unit) {
          ReportUnitTemplateOnce(path, unit.GetGameObject());
          row.SeatUnit(*slot, unit, unitType, lod_level);
          done(*slot);
        });
  };
  LoadSlot({this, arrive});
}

}  // namespace Troop
