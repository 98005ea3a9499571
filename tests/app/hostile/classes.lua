-- The class descriptions that the test hands over, by name, each with its `base` and the `table` that scripts know.

local Classes = {}

for _, class in ipairs(Test.classes) do
  Classes[class.name] = class
  class.table, class.derived = Host, {}
  for part in class.name:gmatch("[^.]+") do class.table = class.table[part] end
  for _, member in ipairs(class.members) do member.owner = class end
end

for _, class in ipairs(Test.classes) do
  class.base = Classes[class.base]
  if class.base then table.insert(class.base.derived, class) end
end

return Classes
