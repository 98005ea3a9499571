#include "worldmap/coords/pos_helper.h"

#include "engine/reflect/type.h"

namespace WorldMap {

using Engine::Pick;
using Engine::Vector2;
using Engine::Vector3;

void PosInfo::Describe(Engine::Type<PosInfo>& type) {
  type.Field("x", &PosInfo::x, Engine::kVisibleToLua)
      .Field("HasX", &PosInfo::HasX, Engine::kVisibleToLua)
      .Field("y", &PosInfo::y, Engine::kVisibleToLua)
      .Field("HasY", &PosInfo::HasY, Engine::kVisibleToLua)
      .Method("Tag", &PosInfo::Tag)
      .Constant("max_field_count", max_field_count);
}

void PosHelper::Describe(Engine::Type<PosHelper>& type) {
  type.Constant("Const100", Const100)
      .Constant("Const6", Const6)
      .Constant("Const30", Const30)
      .Constant("TIlE_BASE_SIZE", TIlE_BASE_SIZE)
      .Constant("ServerToClientShow", ServerToClientShow)
      .Static("ServerUnitToClientUnit", Pick<int>(&ServerUnitToClientUnit))
      .Static("ServerUnitToClientUnit", Pick<float>(&ServerUnitToClientUnit))
      .Static("ServerUnitToClientUnit", Pick<const PosInfo&>(&ServerUnitToClientUnit))
      .Static("ServerUnitToClientUnit_Vec3", &ServerUnitToClientUnit_Vec3)
      .Static("ServerUnitToClientUnit_Vec2", &ServerUnitToClientUnit_Vec2)
      .Static("ServerUnitToClientPos", Pick<float>(&ServerUnitToClientPos))
      .Static("ServerUnitToClientPos", Pick<const PosInfo&>(&ServerUnitToClientPos))
      .Static("ServerUnitToClientGrid", &ServerUnitToClientGrid)
      .Static("ServerPosToClient", &ServerPosToClient)
      .Static("ServerPosToLocal", &ServerPosToLocal)
      .Static("ClientUnitToServerUnit", &ClientUnitToServerUnit)
      .Static("ClientUnitToClientPos", Pick<float>(&ClientUnitToClientPos))
      .Static("ClientUnitToClientPos", Pick<Vector3>(&ClientUnitToClientPos))
      .Static("ClientUnitToClientPos", Pick<Vector2>(&ClientUnitToClientPos))
      .Static("ClientUnitToClientGrid", Pick<float>(&ClientUnitToClientGrid))
      .Static("ClientUnitToClientGrid", Pick<Vector3>(&ClientUnitToClientGrid))
      .Static("ClientPosToServerUnit", &ClientPosToServerUnit)
      .Static("ClientPosToServerPos", &ClientPosToServerPos)
      .Static("ClientPosToClientUnit", &ClientPosToClientUnit)
      .Static("ClientGridToClientUnit", &ClientGridToClientUnit)
      .Static("TileToWorldPos", &TileToWorldPos)
      .Static("FogIndexToTile", &FogIndexToTile);
}

Vector3 PosHelper::TileToWorldPos(int x, int y) {
  const auto centre = [](int64_t tile) { return static_cast<int>(tile * TIlE_BASE_SIZE + TIlE_BASE_SIZE / 2); };
  return OnGround(ToVector({centre(x), centre(y)}));
}

Pos2 PosHelper::FogIndexToTile(int fog) {
  const auto index = static_cast<int>(int64_t{fog} - 1);
  return {index % kFogTiles, index / kFogTiles};
}

}  // namespace WorldMap
