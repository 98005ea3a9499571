-- The floating stone. Its deck makes the knight its child, and an event of its clip reports the far side.

local Gorge = require "Views.Battle.Gorge"
local Knight = require "Views.Battle.Knight"

local MODULE = ...
local CROSSING_SECONDS = 4

local Ferry = {}

local train, arrived

function Ferry.Enter()
  train, arrived = Gorge.Find("Ferry", Host.Client.TrainMgr), false
  train:AddClipEvent("Run_Start", CROSSING_SECONDS, MODULE, "Arrive")
end

function Ferry.Depart()
  Gorge.Find("Ferry/Stern").gameObject:SetActive(true)
  train:GetAnimator():Play("Crossing")
end

--- The deck never lets go of what it carries, so that is done here.
function Ferry:Arrive()
  Gorge.Find("Ferry/Bow").gameObject:SetActive(false)
  Gorge.Find("Ferry/Deck").gameObject:SetActive(false)
  Knight.transform:SetParent(Gorge.Find("Party"), true)
  arrived = true
end

function Ferry.HasArrived()
  return arrived
end

return Ferry
