// The layout tables that formations read, by formation type and unit category.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "engine/scene/object.h"
#include "framework/singleton/t_singleton.h"
#include "troops/description/troop_enums.h"

namespace Troop {

struct CellNumByTotalData {
  int m_low_end = 0;
  int m_up_end = 0;  // excluded
  int number = 0;
};

struct CellData {
  int m_type = 0;
  int m_max_number_in_row = 0;
  float m_foward_spacing = 0;
  float m_backward_spacing = 0;
  float m_row_width = 0;
  std::vector<CellNumByTotalData> m_number_by_sum_array;
};

struct MatrixData {
  int m_square_type = 0;
  std::array<CellData, kCategoryCount> m_unit_data;
};

struct HeroOffsetItem {
  static void Describe(Engine::Type<HeroOffsetItem>& type);

  int m_type = 0;
  float m_x_offset = 0;
  float m_z_offset = 0;
};

struct HeroOffsetData {
  static constexpr int kSlots = 4;

  int m_square_type = 0;  // the group that it was taken from
  std::array<HeroOffsetItem, kSlots> m_heroOffset_data;
};

/// A reader throws for a type, category or slot that the tables do not have, and before they are copied.
class CellDatas : public Engine::Shared, private Tolvane::TSingleton<CellDatas> {
 public:
  static void Describe(Engine::Type<CellDatas>& type);

  static CellDatas& GetInstance() { return Instance(); }

  /// Copies the tables of `TroopsDatas`, type by type. It throws at a row of no category, at a size table that lacks a
  /// category and at a fifth hero offset, and keeps what it had copied by then.
  void InitSquareData();
  static void InitSquareData_S() { GetInstance().InitSquareData(); }
  /// Replaces the asset paths by those of a list of "id L0 path L1". The first path of an id stays.
  static void InitUnitPrefabDict_S(std::string_view info);

  /// Empty for an unknown id.
  std::string ReadUnitPrefabPathByType(int type) const;
  /// Takes a unit type, which for 1 to 4 is the category; 0 reads the infantry's.
  int ReadUnitDisplayNumberInRow(int unit_type, ENMU_MATRIX_TYPE formationType) const;
  float ReadUnitRowWidthByCategory(int category, ENMU_MATRIX_TYPE formationType) const;
  float ReadUnitRowForwardSpacingByCategory(int category, ENMU_MATRIX_TYPE formationType) const;
  float ReadUnitRowBackwardSpacingByCategory(int category, ENMU_MATRIX_TYPE formationType) const;
  /// Both spacings together.
  float ReadRowDepth(int category, ENMU_MATRIX_TYPE formationType) const;
  /// 0 when no range holds the troop size.
  int ReadUnitDisplayNumberByUnitSum(int unit_category, int number, ENMU_MATRIX_TYPE formationType) const;
  /// Slots count from 1.
  HeroOffsetItem ReadHeroOffset(int type, ENMU_MATRIX_TYPE formationType) const;

  /// A display row of n ids shows n * multiplier + addend units at a level nearer than the farthest.
  static int ReadUnitLodMultiplier(int unit_category, int lod_level);
  static int ReadUnitLodAddend(int unit_category, int /*lod_level*/) { return unit_category == kHero ? 0 : 1; }

 private:
  friend class Tolvane::TSingleton<CellDatas>;
  CellDatas() = default;

  const CellData& Read(int category, ENMU_MATRIX_TYPE formationType) const;

  // As long as the number of types copied so far.
  std::vector<MatrixData> m_square_data_array;
  std::vector<HeroOffsetData> m_hero_data_array;
  Engine::OrderedMap<int, std::string> m_unit_prefab_dict;
};

}  // namespace Troop
