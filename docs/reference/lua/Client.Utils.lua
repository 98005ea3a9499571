---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Client = {}
Host.Client.Utils = {}

---@class Client.Utils.BannedWord
Host.Client.Utils.BannedWord = {}

---@param p1 Host.List<string>|string[]
function Host.Client.Utils.BannedWord.InitBadWord(p1) end

---@param p1 Host.List<string>|string[]
function Host.Client.Utils.BannedWord.InitChatWord(p1) end

---@return boolean
function Host.Client.Utils.BannedWord.HasInited() end

---@param p1 string
---@return boolean
function Host.Client.Utils.BannedWord.ChackHasBannedWord(p1) end

---@param p1 string
---@return boolean
function Host.Client.Utils.BannedWord.CheckChatHasBannedWord(p1) end

---@param p1 string
---@return string
function Host.Client.Utils.BannedWord.CheckBannedWord(p1) end

---@param p1 string
---@return string
function Host.Client.Utils.BannedWord.CheckChatBannedWord(p1) end

---@param p1 string
---@param p2 string
---@return string
function Host.Client.Utils.BannedWord.ReplaceBannedWord(p1, p2) end
