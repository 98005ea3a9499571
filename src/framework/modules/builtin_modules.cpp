#include "framework/modules/builtin_modules.h"

#include <lua.hpp>
#include <string_view>

// The socket library's own header includes a file that is not installed.
extern "C" int luaopen_socket_core(lua_State* lua);
extern "C" int luaopen_lfs(lua_State* lua);

namespace Framework {
namespace {

/// The script half of the socket library. The build copies it from the installed package.
constexpr std::string_view kSocketScript =
#include "socket_script.inc"
    ;

int OpenSocketModule(lua_State* lua) {
  if (luaL_loadbuffer(lua, kSocketScript.data(), kSocketScript.size(), "=socket") != LUA_OK) return lua_error(lua);
  lua_call(lua, 0, 1);
  return 1;
}

}  // namespace

void PreloadBuiltinModules(lua_State* lua) {
  static constexpr luaL_Reg kModules[] = {{"socket.core", luaopen_socket_core},
                                          {"socket", OpenSocketModule},
                                          {"lfs", luaopen_lfs},
                                          {"pb", OpenProtobufModule},
                                          {"cmsgpack", OpenMsgpackModule},
                                          {"bson", OpenBsonModule},
                                          {nullptr, nullptr}};
  luaL_getsubtable(lua, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  luaL_setfuncs(lua, kModules, 0);
  lua_pop(lua, 1);
}

}  // namespace Framework
