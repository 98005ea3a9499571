// The built-in script modules, checked against bytes from protoc and from the formats' own examples.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>

#include "framework/modules/builtin_modules.h"

namespace {

// The helpers are globals, so later chunks run on the same state can call them. The outer brackets
// in hex drop gsub's second result, the count. In same, math.type tells 1 from 1.0, and the second
// loop catches keys that only b has. The search in fails is plain, so dots in the expected text
// are no pattern. As batter ignores what pcall returns, it shows up only crashes and hangs.
constexpr const char* kHelpers = R"lua(
  function hex(text) return (text:gsub("%s", ""):gsub("..", function(b) return string.char(tonumber(b, 16)) end)) end
  function same(a, b)
    if type(a) ~= "table" or type(b) ~= "table" then return a == b and math.type(a) == math.type(b) end
    for key, value in pairs(a) do if not same(value, b[key]) then return false end end
    for key in pairs(b) do if a[key] == nil then return false end end
    return true
  end
  function fails(text, f, ...)
    local ok, message = pcall(f, ...)
    assert(not ok and message:find(text, 1, true), "expected '" .. text .. "', got " .. tostring(message))
  end
  -- Every truncation must fail or give something, and so must every changed byte.
  function batter(decode, bytes)
    for i = 1, #bytes do
      pcall(decode, bytes:sub(1, i - 1))
      for _, byte in ipairs { 0, 1, 0x7f, 0x80, 0xdd, 0xff } do
        pcall(decode, bytes:sub(1, i - 1) .. string.char(byte) .. bytes:sub(i + 1))
      end
    end
  end
)lua";

// protoc's descriptor set of:
//   syntax = "proto3"; package game;
//   enum Arm { INFANTRY = 0; ARCHER = 2; }
//   message Unit { Arm arm = 1; sint32 count = 2; }
//   message Army {
//     int64 id = 1; string name = 2; repeated Unit units = 3; map<int32, string> titles = 4;
//     oneof goal { uint32 city = 5; Unit foe = 6; }
//     repeated float path = 7; uint64 mask = 8; bytes blob = 9; Army reserve = 10; bool ready = 11;
//   }
constexpr const char* kLoadSchema = R"lua(
  pb = require "pb"
  schema = hex [[
    0ae6030a0a61726d792e70726f746f120467616d6522390a04556e6974121b0a0361726d18012001280e32092e67616d652e41726d520361
    726d12140a05636f756e741802200128115205636f756e7422ed020a0441726d79120e0a0269641801200128035202696412120a046e616d
    6518022001280952046e616d6512200a05756e69747318032003280b320a2e67616d652e556e69745205756e697473122e0a067469746c65
    7318042003280b32162e67616d652e41726d792e5469746c6573456e74727952067469746c657312140a046369747918052001280d480052
    0463697479121e0a03666f6518062001280b320a2e67616d652e556e697448005203666f6512120a04706174681807200328025204706174
    6812120a046d61736b18082001280452046d61736b12120a04626c6f6218092001280c5204626c6f6212240a0772657365727665180a2001
    280b320a2e67616d652e41726d7952077265736572766512140a057265616479180b20012808520572656164791a390a0b5469746c657345
    6e74727912100a036b657918012001280552036b657912140a0576616c7565180220012809520576616c75653a02380142060a04676f616c
    2a1f0a0341726d120c0a08494e46414e5452591000120a0a064152434845521002620670726f746f33]]
  assert(pb.load(schema))
)lua";

// Each test gets a Lua state of its own. Globals set by one Run, such as pb and schema, are there
// for the next Run in the same test, while locals end with their chunk.
class BuiltinModules : public testing::Test {
 protected:
  // The standard libraries come first because the next line writes to the package table.
  void SetUp() override {
    luaL_openlibs(m_lua.get());
    // With both paths empty, require can find only what is preloaded, so a module installed on the
    // machine cannot stand in for a built-in one.
    Run("package.path, package.cpath = '', ''");
    Framework::PreloadBuiltinModules(m_lua.get());
    Run(kHelpers);
  }

  // A failed assertion returns from Run only, so the calling test goes on to its next statement.
  // The message printed is the error that luaL_dostring leaves on top of the stack.
  void Run(const char* script) { ASSERT_FALSE(luaL_dostring(m_lua.get(), script)) << lua_tostring(m_lua.get(), -1); }

 private:
  // The deleter is a plain function pointer, so lua_close has to be given along with the state.
  std::unique_ptr<lua_State, void (*)(lua_State*)> m_lua{luaL_newstate(), lua_close};
};

TEST_F(BuiltinModules, ProtobufAgreesWithProtoc) {
  Run(kLoadSchema);
  // The id is -(2^53 + 1), which a double cannot hold, so it comes back right only if it stays an
  // integer. A count of -3 is zigzag coded as 5, and the second unit, all defaults, takes no bytes
  // (1a00) yet decodes with both fields filled in. The goal key names the member of the oneof that
  // is set. One title is enough: with more, the order of pairs could change the bytes.
  Run(R"lua(
    local bytes = hex [[08ffffffffffffffefff01 1204c3866c66 1a0408021005 1a00 22080807120464756b65 32021002
                        3a080000003f00000040 40ffffffffffffffffff01 4a02ff00 5801]]
    local army = {
      id = -9007199254740993, name = "Ælf", units = { { arm = "ARCHER", count = -3 }, { arm = "INFANTRY", count = 0 } },
      titles = { [7] = "duke" }, goal = "foe", foe = { arm = "INFANTRY", count = 1 }, path = { 0.5, 2.0 }, mask = -1,
      blob = "\xff\0", ready = true }
    assert(pb.encode("game.Army", army) == bytes)
    assert(same(pb.decode(".game.Army", bytes), army))
    batter(function(input) return pb.decode("game.Army", input) end, bytes)
  )lua");
}

TEST_F(BuiltinModules, ProtobufDescribesItsTypesUntilCleared) {
  Run(kLoadSchema);
  // The fields are stored by number, so arm (1) and count (2) form a plain list to compare. After
  // pb.clear a lookup gives nil and encoding raises, while loading garbage returns false. The last
  // line clears before each damaged schema, so that no type from an earlier round can hide what
  // the damage did; decoding empty input then uses whatever was loaded.
  Run(R"lua(
    assert(pb.enum("game.Arm", "ARCHER") == 2 and pb.enum("game.Arm", 2) == "ARCHER" and pb.enum("game.Arm", 1) == nil)
    assert(same({ pb.type "game.Unit" }, { ".game.Unit", "Unit", "message" }))
    local fields = {}
    for name, number, kind in pb.fields "game.Unit" do fields[number] = name .. " " .. kind end
    assert(same(fields, { "arm .game.Arm", "count sint32" }))
    pb.clear()
    assert(pb.type "game.Unit" == nil)
    fails("does not exist", pb.encode, "game.Unit", {})
    assert(pb.load "\xff\xff" == false)
    batter(function(input) pb.clear() pb.load(input) pb.decode("game.Army", "") end, schema)
  )lua");
}

TEST_F(BuiltinModules, ProtobufRefusesBadValues) {
  Run(kLoadSchema);
  // The endless table contains itself through reserve, a real field of Army, so only a limit on
  // depth can end the encoding. Errors name the field within its own message, which is why the bad
  // arm is reported as game.Unit.arm although Army was being encoded. In the last case, \x12 opens
  // field 2 and \x05 promises five bytes, but one follows.
  Run(R"lua(
    local endless = {}
    endless.reserve = endless
    fails("nested", pb.encode, "game.Army", endless)
    fails("game.Army.city", pb.encode, "game.Army", { city = -1 })
    fails("UTF-8", pb.encode, "game.Army", { name = "\xff" })
    fails("game.Unit.arm", pb.encode, "game.Army", { units = { { arm = "DRAGON" } } })
    fails("malformed", pb.decode, "game.Army", "\x12\x05a")
  )lua");
}

TEST_F(BuiltinModules, Msgpack) {
  // Numbers take the shortest form that loses nothing: 1.5 fits a single float (ca), 0.1 needs a
  // double (cb). An empty table packs as an array (90), and one with only key 2 keeps that key.
  // Unsigned 2^64 - 1 is too large for a Lua integer and comes back as the float 2^64. The header
  // dd ffffffff claims over four billion elements with one byte behind it, so the count must not
  // be believed before the bytes are there.
  Run(R"lua(
    local msgpack = require "cmsgpack"
    local example = hex "82 a7636f6d70616374 c3 a6736368656d61 00"
    assert(same(msgpack.unpack(example), { compact = true, schema = 0 }))
    local list, bytes = { -1, 300, 1.5, 0.1, math.mininteger, { a = {} } },
        hex "96 ff cd012c ca3fc00000 cb3fb999999999999a d38000000000000000 81a16190"
    assert(msgpack.pack(list) == bytes and same(msgpack.unpack(bytes), list))
    assert(same({ msgpack.unpack(msgpack.pack(1, nil, { [2] = "sparse" })) }, { 1, nil, { [2] = "sparse" } }))
    -- Whole floats beyond the integers: 2^64 is the one that the packer's own range check lets through.
    for _, whole in ipairs { 2.0 ^ 63, 2.0 ^ 64, -(2.0 ^ 64), 2.0 ^ 65 } do
      assert(msgpack.unpack(msgpack.pack(whole)) == whole, whole)
    end
    assert(msgpack.pack(2.0 ^ 64) == hex "cb 43f0000000000000")
    assert(same(msgpack.unpack(hex "cf ffffffffffffffff"), 2.0 ^ 64))

    local endless = {}
    endless[1] = endless
    fails("nested", msgpack.pack, endless)
    fails("nested", msgpack.unpack, ("\x91"):rep(100000))
    fails("missing bytes", msgpack.unpack, hex "dd ffffffff 01")
    fails("bad data", msgpack.unpack, "\xc1")
    fails("cannot pack a function", msgpack.pack, { print })
    batter(msgpack.unpack, bytes .. example)
  )lua");
}

TEST_F(BuiltinModules, Bson) {
  // Lists are stored as documents with the keys "0", "1", "2". The round trip of mixed has to come
  // before mixed.self is set, since same would never return on a cycle. A key ends at its first
  // zero byte and so cannot contain one. Each round of the loop wraps deep in 8 more bytes: 4 of
  // length, 1 of type, 2 for the key and 1 to close. All the lengths are therefore right, and only
  // the depth can be refused.
  Run(R"lua(
    local bson = require "bson"
    local examples = {
      ["\x16\0\0\0\x02hello\0\x06\0\0\0world\0\0"] = { hello = "world" },
      [hex "31000000 0442534f4e00 26000000 023000 08000000 617765736f6d6500 013100 3333333333331440 103200 c2070000 0000"] =
          { BSON = { "awesome", 5.05, 1986 } },
    }
    for bytes, value in pairs(examples) do
      assert(bson.encode(value) == bytes and same(bson.decode(bytes), value))
      batter(bson.decode, bytes)
    end
    local mixed = { big = 1 << 40, raw = "\xff\0", inner = { yes = true, none = {} } }
    assert(same(bson.decode(bson.encode(mixed)), mixed))

    mixed.self = mixed
    fails("nested", bson.encode, mixed)
    fails("zero byte", bson.encode, { ["a\0b"] = 1 })
    fails("malformed", bson.decode, "\x16\0\0\0\x02hello\0\x7f\0\0\0world\0\0")
    local deep = "\5\0\0\0\0"
    for _ = 1, 500 do deep = string.pack("<i4", #deep + 8) .. "\3a\0" .. deep .. "\0" end
    fails("nested", bson.decode, deep)
  )lua");
}

TEST_F(BuiltinModules, SocketsAndFilesNeedNothingOnTheSearchPath) {
  // Port 0 lets the system choose a free port, which getsockname returns second; the brackets
  // around select cut its results to that one. The connection waits in the listen queue, so one
  // thread can connect first and accept later. The newline matters because receive reads a whole
  // line by default and returns it without the line end.
  Run(R"lua(
    local socket = require "socket"
    local server = assert(socket.bind("127.0.0.1", 0))
    local client = assert(socket.connect("127.0.0.1", (select(2, server:getsockname()))))
    client:send "hail\n"
    assert(server:accept():receive() == "hail")
    assert(require("lfs").attributes("/", "mode") == "directory")
    fails("bad argument", client.send, client, {})
  )lua");
}

}  // namespace
