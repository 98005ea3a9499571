/*
 * Keeps the units of a guardian on slots placed by hand. LoadUnit requests one unit per authored
 * slot and SetHeroUnit the hero, while UpdateLod adds a second set of slots and units when the
 * camera is near. Units arrive through load callbacks, and each set has its own LoadGeneration;
 * renewing it drops the loads still under way, so every release renews first and recycles
 * afterwards. m_dummys and m_dummysConfig are parallel lists, and a slot's m_unit tells whether it
 * is occupied.
 */
#include "troops/guardian/guardian_formation_map.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_renderer.h"
#include "troops/description/cell_datas.h"
#include "troops/units/cell_no_tex.h"
#include "troops/units/unit_orders.h"
#include "troops/units/unit_template.h"

namespace Troop {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

constexpr const char* kExtraSlotTemplate = "unit_dummy";
constexpr float kExtraSlotInset = 0.7f;  // toward the guardian's centre
constexpr float kCubeSize = 0.1f;

CellClone& SlotOn(const Ref<GameObject>& object) {
  // Reports a missing object and a missing component separately, so the message tells which of the
  // two the template lacks.
  return Require(Require(object, "a guardian's slot").GetComponent<CellClone>(), "the CellClone of a guardian's slot");
}

// The slot goes back to where it first stood, from wherever the guardian's turns have left it.
void BindAtFirstPlace(CellClone& slot, CellBase& unit) {
  slot.Bind(unit);
  slot.ResumeInitPos();
  slot.UpdateInitPos();
}

template <class Part>
void RecycleAll(std::vector<Ref<Part>>& parts) {
  // The member is emptied before the first unit is recycled, so nothing that runs meanwhile finds
  // units in it that are on their way out.
  for (const Ref<Part>& part : std::exchange(parts, {})) RecycleInstance(part);
}

}  // namespace

void GuardianFormationMap::UnitDummyConfig::Describe(Engine::Type<UnitDummyConfig>& type) {
  type.Field("unitPrefab", &UnitDummyConfig::unitPrefab).Field("unitType", &UnitDummyConfig::unitType);
}

void GuardianFormationMap::Describe(Engine::Type<GuardianFormationMap>& type) {
  using Map = GuardianFormationMap;
  type.Nested<UnitDummyConfig>("UnitDummyConfig")
      .Field("m_dummysConfig", &Map::m_dummysConfig)
      .Field("m_dummys", &Map::m_dummys)
      .Field("m_unitNoTexDummy", &Map::m_unitNoTexDummy)
      .Field("m_unitNoTex", &Map::m_unitNoTex)
      .Field("m_unitHeroDummy", &Map::m_unitHeroDummy)
      .Field("m_isDebug", &Map::m_isDebug, Engine::kVisibleToLua)
      .Method("LoadUnit", &Map::LoadUnit)
      .Method("SetHeroUnit", &Map::SetHeroUnit)
      .Method("UnitTotalNumByCateoory", &Map::UnitTotalNumByCateoory)
      .Method("UnitNumByCategory", &Map::UnitNumByCategory)
      .Method("DieUnit", &Map::DieUnit)
      .Method("UpdateLod", &Map::UpdateLod)
      .Method("Reset", &Map::Reset)
      .Method("Remap", &Map::Remap)
      .Method("SetUnitColor", &Map::SetUnitColor);
}

CellClone& GuardianFormationMap::HeroSlot() const { return SlotOn(m_unitHeroDummy); }

CellClone& GuardianFormationMap::SpecialSlot() const { return SlotOn(m_unitNoTexDummy); }

CellNoTex& GuardianFormationMap::Special() const {
  return Require(Require(m_unitNoTex, "m_unitNoTex").GetComponent<CellNoTex>(), "the CellNoTex of m_unitNoTex");
}

SlotList GuardianFormationMap::AuthoredSlots() const {
  SlotList slots;
  for (const Ref<GameObject>& dummy : m_dummys) slots.emplace_back(SlotOn(dummy));
  return slots;
}

SlotList GuardianFormationMap::Slots() const {
  SlotList slots = AuthoredSlots();
  // Skips extra slots whose reference has gone empty. The authored ones aren't filtered: SlotOn
  // fails on a missing one.
  std::ranges::copy_if(m_lodDummys, std::back_inserter(slots),
                       [](const auto& slot) { return static_cast<bool>(slot); });
  return slots;
}

SlotList GuardianFormationMap::SlotsOfCategory(int category) const {
  SlotList slots;
  for (int index = 0; index < std::ssize(m_dummys); ++index) {
    if (CategoryOfUnitType(Engine::At(m_dummysConfig, index).unitType) != category) continue;
    slots.emplace_back(SlotOn(m_dummys[index]));
  }
  return slots;
}

void GuardianFormationMap::ForEachUnit(Engine::FunctionRef<void(CellBase&)> visit) const {
  // Slots() returns a fresh list, so the visitor may change the map's own lists. Empty slots are
  // passed over, and the hero is not visited through m_unitHero, so callers handle him themselves.
  for (const Ref<CellClone>& slot : Slots()) {
    if (slot->m_unit) visit(*slot->m_unit);
  }
}

void GuardianFormationMap::LoadUnit() {
  ReleaseSlotUnits();
  // Extra units still loading are dropped as well; those already standing stay.
  m_nLoadLoad.Renew();
  const SlotList slots = AuthoredSlots();
  // Shared by all the callbacks, which count it down as units arrive in whatever order. With three
  // slots it goes 3, 2, 1, 0, and the last arrival binds the special unit. With no slots no
  // callback runs, and it isn't bound here.
  const auto pending = std::make_shared<size_t>(slots.size());
  for (int index = 0; index < std::ssize(slots); ++index) {
    const std::string& path = Engine::At(m_dummysConfig, index).unitPrefab;
    m_loadFrame.Load<CellBase>(this, path, Afterlife::Pooled,
                               [slot = slots[index], pending, path](GuardianFormationMap& self, CellBase& unit) {
                                 ReportUnitTemplateOnce(path, unit.GetGameObject());
                                 self.AddSlotUnit(*slot, unit);
                                 if (--*pending == 0) BindAtFirstPlace(self.SpecialSlot(), self.Special());
                               });
  }
}

void GuardianFormationMap::AddSlotUnit(CellClone& slot, CellBase& unit) {
  m_units.emplace_back(unit);
  // The false makes the unit take its place relative to the slot instead of keeping its place in
  // the world.
  unit.GetTransform().SetParent(slot.GetTransform(), false);
  unit.SetChaseMode(CellBase::CHASE_MODE::ORIGIN_SPRITE);
  BindAtFirstPlace(slot, unit);
  Tint(unit);
  unit.FadeIn();
}

void GuardianFormationMap::Tint(const CellBase& unit) const {
  if (const auto renderer = unit.GetComponent<Engine::SpriteRenderer>()) renderer->color = m_unitColor;
}

void GuardianFormationMap::SetHeroUnit(const std::optional<std::vector<int>>& heros) {
  // Tests only a hero who has arrived. Two calls before that both load, and the exchange in the
  // callback then gives back the earlier arrival.
  if (!heros || heros->empty() || m_unitHero) return;
  m_loadFrame.Load<CellBase>(this, CellDatas::GetInstance().ReadUnitPrefabPathByType(heros->front()), Afterlife::Pooled,
                             [](GuardianFormationMap& self, CellBase& hero) {
                               RecycleInstance(std::exchange(self.m_unitHero, hero));
                               BindAtFirstPlace(self.HeroSlot(), hero);
                               // The special unit is bound to the hero's slot object, not to the
                               // hero, so replacing him doesn't break the binding.
                               self.Special().SetBindGameObject(self.m_unitHeroDummy);
                             });
}

void GuardianFormationMap::ReleaseSlotUnits() {
  // Also drops a hero still loading, since he shares this generation.
  m_loadFrame.Renew();
  RecycleAll(m_units);
  for (const Ref<GameObject>& dummy : m_dummys) {
    // Passes over missing dummies and missing components, where SlotOn would throw, because this
    // also runs during OnDestroy.
    if (const auto slot = dummy ? dummy->GetComponent<CellClone>() : nullptr) slot->m_unit = nullptr;
  }
}

void GuardianFormationMap::DestroyUnit() {
  ReleaseSlotUnits();
  RecycleInstance(std::exchange(m_unitHero, nullptr));
}

void GuardianFormationMap::Reset() {
  m_loadFrame.Renew();
  m_nLoadLoad.Renew();
  // A unit that is no longer below the guardian in the hierarchy would be left behind by the
  // despawn. One such unit is enough to give back the whole extra set; otherwise the set is kept
  // for the next spawn.
  const auto is_detached = [&](const Ref<CellBase>& unit) {
    return unit && !unit->GetTransform().IsChildOf(GetTransform());
  };
  if (std::ranges::any_of(m_lodUnits, is_detached)) ReleaseExtras();
  // Without the object, Special() below would throw.
  if (!m_unitNoTex) return;
  PutOn(m_unitNoTex->GetTransform(), SpecialSlot().GetTransform());
  Special().ClearSkillEffect();
}

void GuardianFormationMap::OnDestroy() {
  DestroyUnit();
  ReleaseExtras();
  // As a child it goes down with its parent; without one it would outlive the guardian.
  if (m_unitNoTex && !m_unitNoTex->GetTransform().Parent()) Destroy(m_unitNoTex);
}

void GuardianFormationMap::UpdateLod(int curLodLevel, ENMU_SQUARE_STAT /*fst*/, ENMU_SPRITE_STATE sst) {
  // Comes before the distance test, so that going far away clears the extras and staying near
  // rebuilds them without doubling.
  ReleaseExtras();
  if (curLodLevel >= kFarthestLod) return;
  if (!RequireFixedAsset(kExtraSlotTemplate,
                         "a template file named unit_dummy.prefab with a CellClone: the extra "
                         "slots of a near guardian")) {
    return;
  }
  for (int index = 0; index < std::ssize(m_dummys); ++index) {
    m_nLoadLoad.Load<CellClone>(
        this, kExtraSlotTemplate, Afterlife::Pooled,
        [=](GuardianFormationMap& self, CellClone& extra) { self.AddExtraSlot(extra, index, curLodLevel, sst); });
  }
}

void GuardianFormationMap::AddExtraSlot(CellClone& extra, int index, int lod_level, ENMU_SPRITE_STATE state) {
  m_lodDummys.emplace_back(extra);
  extra.GetTransform().SetParent(GetTransform(), false);
  const Vector3 beside = m_dummys[index]->GetTransform().LocalPosition();
  // An authored slot at local (2, 0, 0) gets its extra at (1.3, 0, 0). One closer to the centre
  // than the inset gets it at the centre itself, as MoveTowards doesn't overshoot.
  extra.GetTransform().SetLocalPosition(MoveTowards(beside, Vector3{}, kExtraSlotInset));
  extra.ResumeInitPos();
  extra.UpdateInitPos();
  const std::string& path = Engine::At(m_dummysConfig, index).unitPrefab;
  // Second stage of the load, started only once the slot is there. It uses the same generation as
  // the first, so ReleaseExtras stops both. Level and state are those of the UpdateLod call, not
  // of the moment of arrival.
  m_nLoadLoad.Load<CellBase>(this, path, Afterlife::Pooled,
                             [slot = Ref(&extra), lod_level, state, path](GuardianFormationMap& self, CellBase& unit) {
                               ReportUnitTemplateOnce(path, unit.GetGameObject());
                               self.m_lodUnits.emplace_back(unit);
                               self.Tint(unit);
                               slot->Bind(unit);
                               ShowArrivedUnit(unit, state, lod_level);
                             });
}

void GuardianFormationMap::ReleaseExtras() {
  m_nLoadLoad.Renew();
  RecycleAll(m_lodUnits);
  RecycleAll(m_lodDummys);
}

int GuardianFormationMap::UnitTotalNumByCateoory(int category) const {
  // Counts the configured slots, living or not, so the total stays the same as units die and can
  // serve as the base for the survivors.
  return static_cast<int>(std::ranges::count_if(m_dummysConfig, [&](const UnitDummyConfig& config) {
    return config.unitType != 0 && CategoryOfUnitType(config.unitType) == category;
  }));
}

int GuardianFormationMap::UnitNumByCategory(int category) const {
  if (category == kHero) return 0;
  return static_cast<int>(std::ranges::count_if(SlotsOfCategory(category),
                                                [](const auto& slot) { return static_cast<bool>(slot->m_unit); }));
}

int GuardianFormationMap::DieUnit(int category, int num) {
  int died = 0;
  for (const Ref<CellClone>& slot : SlotsOfCategory(category)) {
    // Empty slots don't count towards num. Asking for 5 where 3 stand kills 3 and returns 3; zero
    // or less kills none.
    if (died >= num || !slot->m_unit) continue;
    // Done before KillUnit, while the slot still names the unit to look for. Emptying the entry
    // keeps ReleaseSlotUnits from recycling the dead unit later.
    std::ranges::replace(m_units, slot->m_unit, Ref<CellBase>());
    slot->KillUnit();
    ++died;
  }
  return died;
}

void GuardianFormationMap::Remap() {
  const SlotList slots = AuthoredSlots();
  // All slots are freed before any is assigned; otherwise the old links would make them look
  // taken.
  for (const Ref<CellClone>& slot : slots) slot->m_unit = nullptr;
  for (size_t entry = 0; entry < m_units.size(); ++entry) {
    const Ref<CellBase> unit = m_units[entry];
    if (!unit) continue;
    // Greedy, in order of arrival: with slots at 0 and 3, a first unit at 1 takes slot 0, and a
    // second one standing right on 0 is left with slot 3.
    const auto slot =
        NearestSlot(slots, unit->GetTransform().Position(), [](const auto& each) { return !each.m_unit; });
    Require(slot, "a free slot").m_unit = unit;
    unit->SetDummy(slot);
    if (Name().starts_with("square_mine")) {
      Engine::Log::Info("remap: j = {}, minidx = {}", entry, std::ranges::find(slots, slot) - slots.begin());
    }
  }
}

void GuardianFormationMap::Update() {
  if (!m_isDebug) {
    for (const Ref<GameObject>& cube : std::exchange(m_cubes, {})) DestroyImmediate(cube);
  } else if (m_cubes.empty()) {
    // Built once, when the flag goes on; while the list is filled the cubes are left alone. Extra
    // slots get none.
    for (const Ref<CellClone>& slot : AuthoredSlots()) {
      Engine::Transform& cube = m_cubes.emplace_back(CreatePrimitive(Engine::PrimitiveType::Cube))->GetTransform();
      PutOn(cube, slot->GetTransform());
      cube.SetLocalScale(Vector3::One() * kCubeSize);
    }
  }
}

}  // namespace Troop
