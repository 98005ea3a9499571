// Conversions between the server's positions and the client's grids.
#pragma once

#include <cstdint>

#include "engine/base/shared.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {

/// A position from the server, in hundredths of a world unit; `y` runs north. No conversion reads the flags.
struct PosInfo {
  static void Describe(Engine::Type<PosInfo>& type);

  static constexpr int max_field_count = 2;
  int Tag() const { return -1; }

  int64_t x = 0;
  bool HasX = false;
  int64_t y = 0;
  bool HasY = false;
};

/// Server units are 0.01 world units, client units 1, client positions 6 and client grids 30. Arithmetic is in 32-bit
/// floats and then truncates toward zero, as the server's does: 0.53 client units are 52 server units.
class PosHelper {
 public:
  static void Describe(Engine::Type<PosHelper>& type);

  static constexpr int Const100 = 100;
  static constexpr int Const6 = 6;
  static constexpr int Const30 = 30;
  static constexpr int ServerToClientShow = 600;

  static int ServerUnitToClientUnit(int v) { return Trunc(static_cast<float>(v) / Const100); }
  static float ServerUnitToClientUnit(float v) { return v / Const100; }
  static Engine::Vector3 ServerUnitToClientUnit(const PosInfo& p) {
    return ServerUnitToClientUnit_Vec3(Floats(p.x, p.y));
  }
  static Engine::Vector3 ServerUnitToClientUnit_Vec3(Engine::Vector2 v) { return OnGround(v / Const100); }
  static Engine::Vector2 ServerUnitToClientUnit_Vec2(Engine::Vector2 v) { return v / Const100; }
  static int ServerUnitToClientPos(float v) { return Trunc(v / Const6 / Const100); }
  static Pos2 ServerUnitToClientPos(const PosInfo& p) { return Trunc(Floats(p.x, p.y) / Const6 / Const100); }
  static int ServerUnitToClientGrid(float v) { return Trunc(v / Const100 / Const30); }
  static Engine::Vector3 ServerPosToClient(const PosInfo& p) { return ServerUnitToClientUnit(p); }
  static Engine::Vector2 ServerPosToLocal(const PosInfo& p) {
    return Floats(p.x / ServerToClientShow, p.y / ServerToClientShow);
  }

  static int ClientUnitToServerUnit(float v) { return Trunc(v * Const100); }
  static int ClientUnitToClientPos(float v) { return Trunc(v / Const6); }
  static Pos2 ClientUnitToClientPos(Engine::Vector2 v) { return Trunc(v / Const6); }
  static Pos2 ClientUnitToClientPos(Engine::Vector3 v) { return Trunc(v.XZ() / Const6); }
  static int ClientUnitToClientGrid(float v) { return Trunc(v / Const30); }
  static Pos2 ClientUnitToClientGrid(Engine::Vector3 v) { return Trunc(v.XZ() / Const30); }
  static int ClientPosToServerUnit(float v) { return Trunc(v * Const100 * Const6); }
  static int ClientPosToServerPos(float v) { return Trunc(v * Const6); }
  static int ClientPosToClientUnit(float v) { return Trunc(v * Const6); }
  static int ClientGridToClientUnit(float v) { return Trunc(v * Const30); }

  /// The centre of a fog tile.
  static Engine::Vector3 TileToWorldPos(int x, int y);
  /// Fog indices count row by row from 1.
  static Pos2 FogIndexToTile(int fog);

 private:
  static int Trunc(float v) { return Engine::Mathf::ToInt(v); }
  static Pos2 Trunc(Engine::Vector2 v) { return {Trunc(v.x), Trunc(v.y)}; }
  static Engine::Vector2 Floats(int64_t x, int64_t y) { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace WorldMap
