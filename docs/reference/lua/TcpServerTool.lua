---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.TcpServerTool = {}

---@class TcpServerTool.TcpServer: Engine.Behaviour
---@field serverIp string
---@field serverPort integer
Host.TcpServerTool.TcpServer = {}

---@param p1 string
---@param p2 integer
---@param p3 fun(a1: string)|nil
function Host.TcpServerTool.TcpServer:StartServer(p1, p2, p3) end

function Host.TcpServerTool.TcpServer:StopServer() end

---@param p1 string
function Host.TcpServerTool.TcpServer:SocketToClient(p1) end
