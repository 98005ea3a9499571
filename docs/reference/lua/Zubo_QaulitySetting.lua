---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Zubo_QaulitySetting = {}

---@class Zubo_QaulitySetting.QualitySettingModel
---@field Instance Zubo_QaulitySetting.QualitySettingModel? (read-only)
---@overload fun(): Zubo_QaulitySetting.QualitySettingModel
Host.Zubo_QaulitySetting.QualitySettingModel = {}

---@param p1 QualitySettingingEnum
---@return boolean
function Host.Zubo_QaulitySetting.QualitySettingModel:SetRenderQuality(p1) end

---@param p1 QualitySettingingEnum
---@param p2 Engine.PipelineAsset?
function Host.Zubo_QaulitySetting.QualitySettingModel:InitConfigurationAdd(p1, p2) end

function Host.Zubo_QaulitySetting.QualitySettingModel:ClearConfigurationL() end

---@return boolean
function Host.Zubo_QaulitySetting.QualitySettingModel:CheckConfigurationIntegrity() end

---@param p1 Zubo_QaulitySetting.QualitySwtichErrorCode
---@param p2 QualitySettingingEnum
function Host.Zubo_QaulitySetting.QualitySettingModel:InValidConfiguration(p1, p2) end

---@enum Zubo_QaulitySetting.QualitySwtichErrorCode
Host.Zubo_QaulitySetting.QualitySwtichErrorCode = {
  noContainsQualityType = 0,
  nullContainsQulaityType = 1,
  repeatAddQualityType = 2,
  repeatAddQualityAtEmpty = 3,
}
