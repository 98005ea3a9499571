-- The sample's units, and the layout tables that size their formations.

local Troops, SquareHelper, TroopsDatas, CellDatas = Host.Troops, Host.SquareHelper, Host.TroopsDatas, Host.CellDatas
local CATEGORY, TYPE = Troops.ENUM_SQUARE_CATEGORY, Troops.ENMU_MATRIX_TYPE

local SOLDIERS_PER_FIGURE = 100
local MOST_FIGURES = 24
local MOST_HEROES = 4

local Layout = {
  -- By template. Barbarians and guardians take a unit's category from its id: 1, 5, 9, 13 are infantry, and so on.
  UNITS = {
    infantry_blue = 1, cavalry_blue = 2, archer_blue = 3, catapult_blue = 4,
    infantry_red = 5, cavalry_red = 6, archer_red = 7, catapult_red = 8,
    raider = 9, hunter = 11, troop_ogre = 12, shaman = 13,
  },
  -- A barbarian hero counts as the category of its id too, so these are of the siege, which barbarians lack.
  HEROES = { hero_blue = { 1004, 1008 }, hero_red = { 1012 }, chieftain = { 1016 }, shaman = { 1020 } },
}

-- A display row is `depth` deep, and near the camera it is shown as three ranks.
local ROWS = {
  [CATEGORY.Hero] = { perRow = MOST_HEROES, width = 3, depth = 1.3 },
  [CATEGORY.Infantry] = { perRow = 6, width = 3.6, depth = 1.8, scatter = 0.03 },
  [CATEGORY.Cavalry] = { perRow = 4, width = 3.4, depth = 2.7, scatter = 0.06 },
  [CATEGORY.Archery] = { perRow = 6, width = 3.6, depth = 1.8, scatter = 0.05 },
  [CATEGORY.Siege] = { perRow = 1, width = 2.9, depth = 1.5, scatter = 0 },
}
local HERO_PLACES = { [TYPE.COMMON] = "0,0", [TYPE.RALLY] = "-0.45,0;0.45,0" }

function Layout.Prefab(name)
  return "Assets/GameRes/Troops/Prefabs/" .. name .. ".prefab"
end

local function FiguresBySize(category)
  local step = category == CATEGORY.Hero and 1 or SOLDIERS_PER_FIGURE
  local sizes = {}
  for figures = 0, MOST_FIGURES do
    local limit = figures < MOST_FIGURES and figures * step + 1 or nil
    sizes[#sizes + 1] = { type = category, num = figures, range = { (figures - 1) * step + 1, limit } }
  end
  return sizes
end

local function FileRows(tables, group)
  for category, row in pairs(ROWS) do
    local spacing = { { type = category, spacing = row.depth / 2 } }
    tables:InitMaxNumInRow(group, { { type = category, num = row.perRow } })
    tables:InitRowWidth(group, { { type = category, row_width = row.width } })
    tables:InitForwardSpacing(group, spacing)
    tables:InitBackwardSpacing(group, spacing)
    tables:InitNumberBySum(group, FiguresBySize(category))
    if row.scatter then tables:InitArmyOffset(group, category, row.scatter, row.scatter) end
  end
  tables:InitOffset(group + 1, HERO_PLACES[group])
end

local function FileTemplates(tables)
  for name, id in pairs(Layout.UNITS) do
    local category = (id - 1) % 4 + 1
    SquareHelper.Instance:InitUnitId(category + 1, id)
    tables:InitPrefab(id, Layout.Prefab(name))
  end
  for name, ids in pairs(Layout.HEROES) do
    for _, id in ipairs(ids) do tables:InitPrefab(id, Layout.Prefab(name)) end
  end
end

--- The tables outlive the scripts, so only the first call of the process files them.
function Layout.Install()
  local tables = TroopsDatas.Instance
  if tables:IsHaveListData(TYPE.COMMON) then return end
  FileRows(tables, TYPE.COMMON)
  FileRows(tables, TYPE.RALLY)
  FileTemplates(tables)
  CellDatas.InitSquareData_S()
  SquareHelper.Instance:InitUnitPrefabDict()
end

--- The formation info string of `army` ({ type, hero, heroCount, units = { template = size } }) with `strength`, from
--- 0 to 1, of its soldiers left.
function Layout.Describe(army, strength)
  local units, heroes = {}, {}
  for name, size in pairs(army.units) do
    units[#units + 1] = { unitId = Layout.UNITS[name], unitCount = math.ceil(size * strength), maxCount = size }
  end
  table.sort(units, function(a, b) return a.unitId < b.unitId end)
  for i = 1, army.heroCount or 1 do heroes[i] = { heroId = Layout.HEROES[army.hero][i], label = army.hero } end
  return SquareHelper.GetSquareStringFromLua(units, heroes, {}, army.type or TYPE.COMMON)
end

return Layout
