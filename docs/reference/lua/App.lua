---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.App = {}

---@enum App.LoadMode
Host.App.LoadMode = {
  LoadByName = 0,
  LoadByNameWithoutExtension = 1,
  LoadByCustom = 2,
}
