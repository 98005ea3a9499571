// The layout tables as scripts hand them in, by group. `CellDatas` copies them into the arrays that formations read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "framework/singleton/t_singleton.h"

namespace Engine {
class LuaTable;
}

namespace Troop {

/// One row of a table by category, with only that table's field filled.
struct TroopsData {
  static void Describe(Engine::Type<TroopsData>& type);

  int type = 0;
  int num = 0;
  float numRowWidth = 0;
  float spacing = 0;
};

/// A troop of a size from `range` up to, but not including, `rangeMax` shows `num` units.
struct DatabyNumberbySum {
  static void Describe(Engine::Type<DatabyNumberbySum>& type);

  int type = 0;
  int range = 0;
  int rangeMax = 0;
  int num = 0;
};

struct MatrixOffset {
  static void Describe(Engine::Type<MatrixOffset>& type);

  int type = 0;  // the hero slot, from 1
  float x_offset = 0;
  float z_offset = 0;
};

struct Matrix_Prefab {
  static void Describe(Engine::Type<Matrix_Prefab>& type);

  int id = 0;
  std::string name;
};

/// A table's group is the formation type; only the hero offsets of type t are in group t + 1. Where a call fails, what
/// it had filed by then stays.
class TroopsDatas : public Engine::Shared, public Tolvane::TSingleton<TroopsDatas> {
 public:
  static void Describe(Engine::Type<TroopsDatas>& type);

  template <class Row>
  using Grouped = Engine::OrderedMap<int, std::vector<Row>>;

  void InitMaxNumInRow(int group, const Engine::LuaTable& table);
  void InitRowWidth(int group, const Engine::LuaTable& table);
  void InitForwardSpacing(int group, const Engine::LuaTable& table);
  void InitBackwardSpacing(int group, const Engine::LuaTable& table);
  void InitNumberBySum(int group, const Engine::LuaTable& table);
  /// "x,z;x,z"
  void InitOffset(int group, std::string_view info);
  void InitPrefabDic(const Engine::LuaTable& table);
  void InitPrefabDicByHero(const Engine::LuaTable& table);
  /// The first path of an id stays.
  void InitPrefab(int id, std::string prefab) { InitPrefabs({id, std::move(prefab)}); }
  /// How far the units of category `id` scatter: `offset` along z and `offset2` along x. Throws when it is set already.
  void InitArmyOffset(int group, int id, float offset, float offset2);

  void InitCfgRowData(int group, int type, int num);
  void InitCfgRowWidthData(int group, int type, float num);
  void InitCfgForwardSpacingData(int group, int type, float num);
  void InitCfgBackwardSpacingData(int group, int type, float num);
  void InitNumberBySumData(int group, int type, int range, int rangeMax, int num);
  void InitSquareOffset(int group, int type, float x, float y);
  void InitPrefabs(const Matrix_Prefab& prefabs);

  /// Asset paths and scatter ranges stay.
  void Clear();

  std::vector<MatrixOffset> GetSquareOffsets(int type) const;
  const Engine::OrderedMap<int, Matrix_Prefab>& GetUnitPrefabName() const { return dicSquare_prefab; }
  /// These two throw for what was never filed.
  const std::string& PrefabOf(int id) const;
  /// Null for an id that was never filed.
  const std::string* FindPrefab(int id) const;
  Engine::Vector3 GetArmyOffset(int group, int type) const;

  Grouped<TroopsData> dicRowData;
  Grouped<TroopsData> dicRowWidthData;
  Grouped<TroopsData> dicForwardSpacingData;
  Grouped<TroopsData> dicBackward_spacingData;
  Grouped<DatabyNumberbySum> dicNumberbySumData;
  Grouped<MatrixOffset> dicSquareOffset;
  Engine::OrderedMap<int, Engine::OrderedMap<int, Engine::Vector2>> dicArmyOffset;
  Engine::OrderedMap<int, Matrix_Prefab> dicSquare_prefab;

 private:
  friend class Tolvane::TSingleton<TroopsDatas>;
  TroopsDatas() = default;
};

}  // namespace Troop
