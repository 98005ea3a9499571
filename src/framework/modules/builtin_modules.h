// The native modules that every script can `require`.
#pragma once

struct lua_State;

namespace Framework {

/// Puts "socket.core", "socket", "lfs", "pb", "cmsgpack" and "bson" into `package.preload`.
void PreloadBuiltinModules(lua_State* lua);

int OpenProtobufModule(lua_State* lua);
int OpenMsgpackModule(lua_State* lua);
int OpenBsonModule(lua_State* lua);

}  // namespace Framework
