// Where the slots of a row block stand. A formation shares one provider between its blocks.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"
#include "troops/description/troop_enums.h"

namespace Engine {
class GameObject;
}

namespace Troop {

class Troops;

/// A slot's place in the grid of its block.
struct GridPlace {
  int display_row = 0;
  int sub_row = 0;
  int sub_rows = 1;
  int column = 0;
  int columns = 1;
};

/// Formations use the grid. The scatter mode, for barbarian types, divides a rectangle at random and hands out the
/// pieces.
class MatrixPosProvider {
 public:
  struct RectPosition {
    float m_area = 0;
    Engine::Vector4 m_rect;  // x min, y min, x max, y max; y = 0 is the front edge
    Engine::Vector3 m_pos;
    float m_fixX = 0;  // the sideways shift while attacking; 0 for none

    float Width() const { return m_rect.z - m_rect.x; }
    float Height() const { return m_rect.w - m_rect.y; }
  };

  /// Zero for heroes and for authored formations. Spaced by the COMMON tables, also in a rally.
  Engine::Vector3 GetUnitPosition(const GridPlace& place, int category) const;

  void Reset();
  void SetSquareType(ENMU_MATRIX_TYPE type) { m_square_type = type; }
  ENMU_MATRIX_TYPE GetSquareType() const { return m_square_type; }
  void SetFormationObject(Engine::Ref<Troops> formation) { m_formation = formation; }

  void SetAreaOffset(float start, float end);
  void AddArea(float area);
  void AddRowNum(int rows) { m_rowNum += rows; }
  void AddNum(int units);
  void CalcLodMaxNum();
  void SetLodLevel(int lod_level);
  void LodChanged(int lod_level);
  void UpdateSquareMap();
  void SetAtkState(bool attacking);
  float GetWidth() const { return m_width; }
  float GetHeight() const { return m_height; }

  /// Zero unless the type is BARBARIAN.
  Engine::Vector3 GetUnitPosition(Engine::Vector3 near);
  Engine::Vector3 GetUnitPosition(int category);
  /// A point in the nearest free rectangle, which is then taken; in the largest once none is free.
  Engine::Vector3 FetchPos(Engine::Vector3 near);
  /// The same in a random free rectangle; cavalry takes the largest.
  Engine::Vector3 FetchPos(int category);

 private:
  std::vector<RectPosition> BlockRect(float width, float height, float cell_width, float cell_height) const;
  const RectPosition& Take(std::vector<int>::iterator free);
  /// The ranges are shares of the rectangle's width and height.
  Engine::Vector3 PointIn(const RectPosition& rect, float sideways, float back, float forth) const;

  Engine::Ref<Troops> m_formation;
  ENMU_MATRIX_TYPE m_square_type = ENMU_MATRIX_TYPE::COMMON;
  std::vector<int> m_unusedPos;  // indices into m_rectPos
  float m_area_offset_start = 0;
  float m_area_offset_end = 0;
  std::vector<RectPosition> m_rectPos;  // largest first
  int m_unusedPosNum = 0;
  int m_rowNum = 0;
  Engine::Ref<Engine::GameObject> m_test_plane;
  float m_area = 0;
  float m_width = 0;
  float m_height = 0;
  int m_max_num = 0;      // rectangles wanted at the current level of detail
  int m_org_max_num = 0;  // and at the farthest
  int m_cur_lod_level = -1;
  bool m_isAtk = false;
  float m_hero_height = 0;
};

}  // namespace Troop
