// The enumerations that formations, rows, units and layout tables share. Scripts know them as members of `Troops`,
// and may pass any integer for one.
#pragma once

namespace Troop {

enum class ENMU_SQUARE_STAT { IDLE, MOVE, FIGHT, DEAD, SET_AROUND, NUMBER };

enum class ENMU_MATRIX_TYPE { COMMON, BARBARIAN, RALLY, SHAMAN_GUARDIAN };

enum class ENUM_SQUARE_CATEGORY { Hero, Infantry, Cavalry, Archery, Siege, NUMBER };

enum class ENUM_FORMATION_CAMP { Mine, Ally, Enemy };

enum class ENUM_HERO_PRIORITY { Prio1 = 1, Prio2 };

/// Whom the sub-rows fight that the enemy has no counterpart for.
enum class FIND_TARGET_TYPE { FirstRow, Random };

// Categories as they travel in texts and tables: as plain numbers.
constexpr int kHero = static_cast<int>(ENUM_SQUARE_CATEGORY::Hero);
constexpr int kInfantry = static_cast<int>(ENUM_SQUARE_CATEGORY::Infantry);
constexpr int kCavalry = static_cast<int>(ENUM_SQUARE_CATEGORY::Cavalry);
constexpr int kArchery = static_cast<int>(ENUM_SQUARE_CATEGORY::Archery);
constexpr int kSiege = static_cast<int>(ENUM_SQUARE_CATEGORY::Siege);
constexpr int kCategoryCount = static_cast<int>(ENUM_SQUARE_CATEGORY::NUMBER);

constexpr int kFormationTypeCount = static_cast<int>(ENMU_MATRIX_TYPE::SHAMAN_GUARDIAN) + 1;

/// Levels of detail run from 0, the nearest, to this one.
constexpr int kFarthestLod = 2;

/// How many times denser than the farthest level a level is: 3, 2, 1.
constexpr int LodDensity(int lod_level) { return static_cast<int>(kFarthestLod + 1LL - lod_level); }

/// Unit types go round the four soldier categories: 1, 5, 9 are infantry, 2, 6, 10 cavalry. Type 0 gives 0.
constexpr int CategoryOfUnitType(int unit_type) { return static_cast<int>((unit_type - 1LL) % kSiege + 1); }

}  // namespace Troop
