// The Lua host, the client log and the core utilities.
#include <gmock/gmock.h>

#include "content/resources/assets_util.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/lua/lua_env.h"
#include "engine/scene/scene.h"
#include "engine/scene/timers.h"
#include "engine/ui/graphic.h"
#include "framework/host/globals.h"
#include "framework/log/log_manager.h"
#include "framework/utils/core_utils.h"
#include "support/content_support.h"
#include "support/input_support.h"

namespace {

using Engine::InputEvent;
using Framework::Globals;
using Framework::LogManager;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Step;
using Tolvane::CoreUtils;

// Each entry function leaves its name and a space in the global trace, so a test reads the order
// of calls as one string. GameDispose prints instead, because the Lua environment is gone by the
// time a test could ask for trace.
constexpr const char* kTracingMain = R"(
  trace = ""
  for _, name in ipairs { "GameInit", "GameStart", "GameTick", "OnGUIEvent" } do
    _G[name] = function() trace = trace .. name .. " " end
  end
  function GameDispose() print "disposed" end
)";

// The test's own script is appended after the tracing one, so a function or nil assigned in main
// replaces the traced version before the host calls it. Main.lua is set last and overwrites an
// entry of that name in files. The content has to be in place before Globals is made, since
// GameInit runs during that call.
Engine::Ref<Globals> Boot(const std::string& main, Testing::ContentFiles files = {}) {
  files["Assets/Script/Lua/Main.lua"] = kTracingMain + main;
  Testing::UseContent(files);
  return Testing::Make<Globals>("Globals");
}

// The chunk has to return a string, which is why callers wrap numbers and other values in
// tostring.
std::string Evaluate(const std::string& chunk) { return Globals::GetLuaEnv()->DoString(chunk).As<std::string>(); }
// The trace is emptied as it is read, so an expectation covers just the calls since the previous
// one. The local keeps the old value across the reset.
std::string TakeTrace() { return Evaluate("local taken = trace trace = '' return taken"); }
// "none" tells an absent file apart from one that exists but is empty.
std::string LogFile(int index) { return Engine::Files::Read(LogManager::GetFileFullPath(index)).value_or("none"); }

// The fields are JSON text spliced in after the type member, so they need at least one member and
// no leading comma; an empty string would leave a dangling comma. Both callers write the settings
// before Boot starts the host.
void UseFrameworkSettings(const std::string& fields) {
  Engine::Files::Write(Engine::Application::DataPath() + "/Settings/FrameworkSettings.json",
                       R"({"type": "FrameworkSettings", )" + fields + "}");
}

TEST(LuaHost, CallsTheEntryFunctionsThroughItsLife) {
  const Testing::LogCapture log;
  const auto globals = Boot("");
  // No frame has run yet: GameInit is called while the component is being made, and GameStart
  // waits for the first step.
  EXPECT_EQ(TakeTrace(), "GameInit ");
  EXPECT_EQ(Engine::Application::BackgroundLoadingPriority(), Engine::Application::ThreadPriority::High);
  EXPECT_TRUE(globals->GetGameObject().IsStatic());
  Step(2);
  EXPECT_EQ(TakeTrace(), "GameStart GameTick GameTick ");

  // Two events are queued for one frame, a key press and a mouse press, yet the trace below holds
  // a single OnGUIEvent, and it comes before that frame's tick.
  Engine::Input::Submit({InputEvent::Kind::KeyDown, static_cast<int>(Engine::KeyCode::A)});
  Engine::Input::Submit({InputEvent::Kind::MouseDown, 0});
  Step();
  EXPECT_EQ(TakeTrace(), "OnGUIEvent GameTick ");

  // Immediate destruction lets the checks follow without another step. GameDispose must still have
  // an environment to run in, and the environment must be gone right after.
  Engine::DestroyImmediate(globals->GetGameObject());
  EXPECT_TRUE(log.Has("disposed"));
  EXPECT_FALSE(Globals::GetLuaEnv());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(LuaHost, BindsTheTickOnceAndOutlivesItsErrors) {
  const Testing::LogCapture log;
  // GameInit is redefined to swap the global GameTick for a failing one. The host bound the tick
  // function before that swap, so the first frame still runs the traced version. With GameStart
  // set to nil, the first frame reports the missing function once and goes on to tick.
  Boot(R"(GameStart = nil
    function GameInit() function GameTick() trace = trace .. "late " error "boom" end end)");
  Step();
  EXPECT_EQ(TakeTrace(), "GameTick ");
  EXPECT_THAT(log.Errors(), ElementsAre("Cannot find global lua function:GameStart"));

  // Binding again looks the global up afresh and finds the version that GameInit put there. It
  // raises an error in both frames, and the second "late " shows that the first error did not
  // unbind it.
  Globals::GetLuaEnv()->DoString("Host.Globals.Instance.LuaManager:BindGameTickFunc()");
  Step(2);
  EXPECT_EQ(TakeTrace(), "late late ");
  // A message of several lines is split in the file, with a time and a tab in front of the
  // traceback's first line too.
  EXPECT_THAT(LogFile(0), ContainsRegex("boom\n[0-9:]+\tstack traceback:"));
}

TEST(LuaHost, FindsModulesUnderBothRoots) {
  const Testing::LogCapture log;
  Boot("", {{"Assets/Script/Lua/a/b.lua", "return 'own'"},
            {"Assets/Script/Lua/Lib/a/b.lua", "return 'library'"},
            {"Assets/Script/Lua/Lib/c.lua", "return 'library'"}});
  // The result joins three lookups. a.b exists under both roots and the one outside Lib wins,
  // giving "own"; c exists under Lib alone, giving "library"; cmsgpack has no file in this content
  // and still loads as a table.
  EXPECT_EQ(Evaluate("return require 'a.b' .. require 'c' .. type(require 'cmsgpack')"), "ownlibrarytable");
  // pcall returns a status and then the message; select(2, ...) drops the status, so Evaluate gets
  // a string.
  EXPECT_THAT(Evaluate("return select(2, pcall(require, 'd'))"), HasSubstr("module 'd' not found"));
  // The name as written, and both places that were looked in.
  EXPECT_THAT(Evaluate("return select(2, pcall(require, 'UI.Widgest'))"),
              HasSubstr("module 'UI.Widgest' not found: the content has neither Assets/Script/Lua/UI/Widgest.bytes nor "
                        "Assets/Script/Lua/Lib/UI/Widgest.bytes"));
}

TEST(LuaHost, AMissingAssetNamesTheLineOfTheScriptThatAskedForIt) {
  const Testing::LogCapture log;
  Boot("", {{"Assets/Script/Lua/Game/Loads.lua", R"(local AssetsUtil = Host.Tolvane.AssetsUtil
    return {
      Now = function() AssetsUtil.LoadGameObject(0, "Assets/Gone/now.prefab") end,
      Later = function() AssetsUtil.LoadGameObjectAsync(0, "Assets/Gone/later.prefab", print) end,
      Wrapped = function() pcall(AssetsUtil.LoadText, 0, "Assets/Gone/wrapped.txt") end,
      InRoutine = function() coroutine.wrap(function() AssetsUtil.LoadText(0, "Assets/Gone/routine.txt") end)() end,
    })"}});
  // The calls run one after another without protection, so a missing asset must be logged and not
  // raised, or the later loads would not be reached. Wrapped and InRoutine check that neither a
  // pcall nor a coroutine hides the script line.
  Evaluate("local loads = require 'Game.Loads' loads.Now() loads.Later() loads.Wrapped() loads.InRoutine() return ''");
  Tolvane::AssetsUtil::Handle item;
  // This request comes from native code with no script calling it, so its message carries no
  // "asked for at" part.
  Tolvane::AssetsUtil::LoadText(0, "Assets/Gone/native.txt", &item);
  EXPECT_THAT(log.Errors(), ElementsAre("FileNotFoundException Assets/Gone/now.prefab (asked for at Game.Loads:3)",
                                        "FileNotFoundException Assets/Gone/later.prefab (asked for at Game.Loads:4)",
                                        "FileNotFoundException Assets/Gone/wrapped.txt (asked for at Game.Loads:5)",
                                        "FileNotFoundException Assets/Gone/routine.txt (asked for at Game.Loads:6)",
                                        "FileNotFoundException Assets/Gone/native.txt"));
}

TEST(LuaHost, ScriptsHoldFarLessGarbageThanLiveData) {
  Boot("");
  // Live data of some MiB, then garbage made the way a frame makes vectors: the heap should not double, whether or not
  // a full collection ran in between, after which the collector takes its measure anew.
  for (const bool full : {false, true}) {
    // Doubled braces are literal ones for fmt; the single pair takes the flag, so the script reads
    // "if false then" or "if true then". base is the heap holding the live table, and most is the
    // highest count seen, sampled every 1000 rounds. live is a global, which keeps it from being
    // collected while the garbage is made.
    const double most = Globals::GetLuaEnv()
                            ->DoString(fmt::format(R"(
      live = {{}}
      for i = 1, 20000 do live[i] = {{i, tostring(i)}} end
      if {} then collectgarbage("collect") end
      local base, most = collectgarbage("count"), 0
      for i = 1, 1000000 do
        local garbage = {{i, i}}
        if i % 1000 == 0 then most = math.max(most, collectgarbage("count")) end
      end
      return most / base)",
                                                   full))
                            .As<double>();
    // A heap that doubled before a collection would give a ratio near 2; 1.6 leaves room for some
    // garbage but not for that.
    EXPECT_LT(most, 1.6) << (full ? "after a full collection" : "without one");
  }
}

TEST(LuaHost, RefusesScriptsMemoryPastTheCeilingAndGoesOn) {
  // In numbers, the ceiling is 64 MiB, the spare part 4 MiB and the largest request 2 MiB, so the
  // count after a failed hoard is expected above 58 MiB and at most at 64 MiB.
  constexpr size_t kLimit = size_t{64} << 20;
  constexpr size_t kSpare = kLimit / 16;               // kept free once a full collection has had to run
  constexpr size_t kLargestRequest = size_t{2} << 20;  // the hoard's array, when it doubles
  UseFrameworkSettings(fmt::format(R"("luaMemoryLimit": {})", kLimit));
  const Testing::LogCapture log;
  // Hoard has no end of its own and stops when an allocation fails, while the global table keeps
  // the strings alive. GameTick writes its trace before hoarding, and hoards for as long as hoard
  // is not nil.
  const auto globals = Boot(R"(
    hoard, failure, counted, echoed = {}, "", 0, 0
    function Hoard() for i = 1, math.huge do hoard[i] = ("x"):rep(1000) .. i end end
    function Echo(text) echoed = #text end
    function GameTick() trace = trace .. "GameTick " if hoard then Hoard() end end)");
  const auto lua = Globals::GetLuaEnv();
  TakeTrace();

  // The ceiling counts what Lua counts, garbage collected on the way.
  lua->DoString("local ok ok, failure = pcall(Hoard) counted = collectgarbage('count') * 1024");
  // The script sees Lua's plain message; the figures appear in the logged one, checked further
  // down.
  EXPECT_EQ(Evaluate("return failure"), "not enough memory");
  const auto counted = lua->DoString("return counted").As<double>();
  EXPECT_LE(counted, kLimit);
  EXPECT_GT(counted, kLimit - kSpare - kLargestRequest);

  // Native code still hands the scripts what it must, and a frame whose script fails leaves the next one be.
  globals->GetLuaManager()->CallLuaGlobalFunctionEx("Echo", std::string(2 * kSpare, 'y'));
  EXPECT_EQ(lua->DoString("return echoed").As<size_t>(), 2 * kSpare);
  Step(2);
  // The size is checked first because Each would also match an empty list.
  EXPECT_THAT(log.Errors(), testing::SizeIs(testing::Ge(2)));
  EXPECT_THAT(log.Errors(), testing::Each(ContainsRegex(fmt::format(
                                "^not enough memory: the scripts hold [0-9]+ bytes, and may hold {}$", kLimit))));
  // Dropping the hoard gives the memory back and turns the hoarding in GameTick off. The trace is
  // emptied because the failing frames had already written their names to it.
  lua->DoString("hoard = nil collectgarbage()");
  TakeTrace();
  Step(2);
  EXPECT_EQ(TakeTrace(), "GameTick GameTick ");
  // A single string of 16 MiB would not have fitted beside the hoard, so this shows that freed
  // memory counts as available again.
  EXPECT_EQ(Evaluate("return tostring(#('z'):rep(16 << 20))"), "16777216");
}

TEST(LuaHost, AScriptOptionReplacesTheEntryModule) {
  Engine::LaunchOptions options = Engine::Application::Options();
  options.script = Testing::ScratchFolder() + "/script.lua";
  Engine::Files::Write(options.script, "function GameInit() ran = tostring(trace) end function GameDispose() end");
  Engine::Application::Configure(options);
  // Boot still writes a Main.lua that sets trace to an empty string. The script records
  // tostring(trace), so "nil" proves that Main.lua did not run before it.
  Boot("");
  EXPECT_EQ(Evaluate("return ran"), "nil");
}

TEST(LuaHost, ARestartKeepsTheScriptsAndDropsTheRest) {
  const auto globals = Boot("");
  const auto prop = Engine::GameObject::Create("Prop");
  // With a delay of zero this would fire in the next frame, so the restart has to drop it before
  // then.
  Engine::Timers::After(0, [] { ADD_FAILURE(); });
  // The scene loaded by the restart brings a Globals and a LuaManager of its own. They must give
  // way to the living pair: Second is gone afterwards and the instance is unchanged.
  Testing::UseContent({{"Assets/Scenes/GameApp.scene", R"({"type": "Scene", "objects": [{"name": "Second",
      "components": [{"type": "Globals"}], "children": [{"components": [{"type": "LuaManager"}]}]}]})"}});
  CoreUtils::RestarGame();
  EXPECT_TRUE(Testing::StepUntil([&] { return !prop; }));
  EXPECT_FALSE(Engine::GameObject::Find("Second"));
  EXPECT_EQ(Globals::Instance(), globals);
  // The number of frames the restart takes is left open, hence the repeated tick. One GameInit and
  // one GameStart at the front show that the scripts were not started again.
  EXPECT_THAT(TakeTrace(), testing::MatchesRegex("GameInit GameStart (GameTick )+"));
}

TEST(LuaHost, DebugAids) {
  const auto globals = Boot("");
  // There is no global ui yet, so the call fails; once the chunk below defines one, the same call
  // goes through.
  EXPECT_THROW(globals->ShowDebugPanel(), Engine::Error);
  // OpenPanel joins its first argument to the number of arguments, so "DebugUIPanel3" means the
  // panel's name and two more values were passed.
  EXPECT_EQ(Evaluate(R"(ui = { OpenPanel = function(...) opened = (...) .. select("#", ...) end }
    Host.Globals.Instance:ShowDebugPanel()
    Host.Globals.Instance.DEBUG_MODE = true
    assert(Host.GObjectTranslator.ToGButton(nil) == nil)
    assert(not pcall(Host.GObjectTranslator.ToGButton, Host.Engine.Toolkit.Container()))
    return opened)"),
            "DebugUIPanel3");
  // DEBUG_MODE was turned on by the chunk above. The text under Globals shows the kind of message
  // and its first line; what follows the line break is left out.
  Engine::Log::Warning("low on ale\nand more");
  EXPECT_EQ(globals->GetComponent<Engine::Text>(Engine::Search::AllChildren)->text, "warning: low on ale");
}

TEST(LuaHost, ScriptsReachTheListedTypes) {
  struct Desk : Engine::Device {
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string clipboard;
  };
  Engine::Device::Install(std::make_unique<Desk>());
  // The ray's direction is normalised: from (1, 1) along (0, 5), a distance of 2 ends at (1, 3)
  // and not at (1, 11).
  Testing::RunLua(R"(
    local Engine = Host.Engine
    assert(Host.QuilGenConfig.LuaCallHost.Count > 0, "reading the list fails for a class that is not there")
    assert(Engine.Ray2D(Engine.Vector2(1, 1), Engine.Vector2(0, 5)):GetPoint(2) == Engine.Vector2(1, 3))
    local editor = Engine.TextEditor()
    editor.text = "K7-1204"
    editor:Copy()
    Host.NetPackageCache.AddPackage(editor.text .. "{}", 1, "Login"))");
  const auto& desk = static_cast<Desk&>(Engine::Device::Current());
  EXPECT_EQ(desk.clipboard, "K7-1204");
  // The package added by the previous chunk is still in the cache, at index 0.
  Testing::RunLua("Host.NetPackageCache.packages[0]:Copy()");
  EXPECT_EQ(desk.clipboard, "K7-1204{}");
}

TEST(ClientLog, MovesEachOlderFileUpByOne) {
  LogManager::logFolderPath = Engine::Application::PersistentDataPath() + "/Logs/";
  // The gaps are deliberate. File 0 must move to 1 and 2 to 3 while 2 becomes vacant, and 9 has no
  // higher place to go, so its content is dropped.
  for (const int index : {0, 2, 9}) Engine::Files::Write(LogManager::GetFileFullPath(index), std::to_string(index));
  LogManager::CreateInst();
  // A second call must not move the files again; if it did, the text "0" would end up in file 2.
  LogManager::CreateInst();
  // The hour runs from 01 to 12, so the header uses a twelve-hour clock.
  EXPECT_THAT(LogFile(0), testing::MatchesRegex(" ----- Log: [0-9-]{11}(0[1-9]|1[0-2]):[0-9:]{5}  ----- \n"));
  EXPECT_THAT((std::vector{LogFile(1), LogFile(2), LogFile(3), LogFile(9)}), ElementsAre("0", "none", "2", "none"));
}

TEST(ClientLog, KeepsAnErrorWhoseHandlerFails) {
  const Testing::LogCapture log;
  LogManager::CreateInst();
  std::vector<std::string> heard;
  LogManager::Instance->RegisterExceptionHandler([&](const std::string& message) {
    heard.push_back(message);
    // An error logged from inside the handler must not call the handler again, or this would
    // recurse without end. It still reaches the file, as does the exception thrown next.
    Engine::Log::Error("cannot report it");
    throw Engine::Error("the handler broke");
  });
  Engine::Log::Warning("careful");
  Engine::Log::Write(Engine::LogType::Error, "ruin", "where");
  LogManager::Instance->SaveAllLog();
  // SaveAllLog has ended the file with "Game Exit", so this error is missing there, yet the
  // handler still hears it.
  Engine::Log::Error("too late");
  EXPECT_THAT(heard, ElementsAre("ruin", "too late"));
  EXPECT_THAT(LogFile(0), ContainsRegex("\n[0-9:]{9}\tcareful\n[0-9:]{9}\t\n[0-9:]{9}\truin\n[0-9:]{9}\twhere\n"
                                        ".*cannot report it.*the handler broke.*\tGame Exit\n$"));
}

TEST(ClientLog, StopsAtItsLimitWhileTheHandlerHearsEveryError) {
  constexpr size_t kLimit = 8192;
  UseFrameworkSettings(fmt::format(R"("logFileLimit": {})", kLimit));
  const Testing::LogCapture log;
  // Each frame's message repeats "flood " 40 times, which is 240 bytes before its traceback. Over
  // 300 frames that is more than 72000 bytes against a limit of 8192.
  Boot(R"(heard = 0
    function GameInit() Host.LogManager.Instance:RegisterExceptionHandler(function() heard = heard + 1 end) end
    function GameTick() error(("flood "):rep(40)) end)");
  Step(300);
  // Both this warning and the closing of the log come after the limit was reached, and neither may
  // add a line after the notice.
  Engine::Log::Warning("too late");
  LogManager::Instance->SaveAllLog();
  EXPECT_EQ(Evaluate("return tostring(heard)"), "300");

  const std::string file = LogFile(0);
  EXPECT_LE(file.size(), kLimit);
  // The notice has to fit within the limit too, so lines stop a little early, but by less than
  // 1024 bytes.
  EXPECT_GT(file.size(), kLimit - 1024);
  EXPECT_THAT(file, testing::StartsWith(" ----- Log: "));
  EXPECT_THAT(file, ContainsRegex("\n[0-9:]{9}\tMain:[0-9]+: (flood )+\n[0-9:]{9}\tstack traceback:\n"));
  EXPECT_THAT(file, testing::EndsWith("\tThe log file has reached its limit of 8192 bytes: later lines are dropped\n"));
  EXPECT_EQ(log.Count("The log file has reached"), 0) << "the line is the file's alone";
}

TEST(CoreUtils, ScramblesWithTheTableOfTheSettings) {
  const std::string settings = "/Settings/FrameworkSettings.json";
  Engine::Files::Write(Engine::Application::DataPath() + settings,
                       *Engine::Files::Read(Testing::SampleFolder() + settings));
  // The text is 257 bytes long so that its last byte lies 256 after its first. As the plain bytes
  // are all alike, equal scrambled ones show that the table starts over by then.
  Testing::RunLua(R"(
    local Core, plain = Host.Tolvane.CoreUtils, ("\0"):rep(257)
    local scrambled = Core.Encrypt(plain)
    assert(scrambled ~= plain and scrambled:byte(257) == scrambled:byte(1) and Core.Decrypt(scrambled) == plain))");

  const std::string file = Testing::ScratchFolder() + "/file";
  // A missing file gives an empty digest, but scrambling it is an error.
  EXPECT_EQ(CoreUtils::GetFileMd5(file), "");
  EXPECT_THROW(CoreUtils::EncryptFile(file), Engine::Error);
  Engine::Files::Write(file, "abc");
  CoreUtils::EncryptFile(file);
  EXPECT_NE(Engine::Files::Read(file), "abc");
  // Scrambling twice restores the content, so the digest is the well-known MD5 of "abc".
  CoreUtils::EncryptFile(file);
  EXPECT_EQ(CoreUtils::GetFileMd5(file), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(CoreUtils, ReadsTheSafeArea) {
  struct Phone : Engine::Device {
    // The uneven blanks and the fifth value are there for the parser: it has to trim the numbers,
    // take the first four and ignore the rest.
    std::optional<std::string> SafeAreaInsets() const override { return "88, 0 ,12,34, 1"; }
  };
  EXPECT_EQ(CoreUtils::getSafeAreaInsets(), "0, 0, 0, 0, 1");
  Engine::Device::Install(std::make_unique<Phone>());
  EXPECT_EQ(CoreUtils::getSafeAreaInset(), (Engine::Vector4{88, 0, 12, 34}));
}

}  // namespace
