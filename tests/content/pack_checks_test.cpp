// The packer's checks: what would fail at run time is listed, with its file and line or field, before anything is
// written.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "pack/checks.h"
#include "pack/content_tree.h"
#include "support/child_process.h"
#include "support/content_support.h"

namespace {

namespace Files = Engine::Files;
using namespace Testing;
using testing::Contains;
using testing::HasSubstr;

// Builds the tree in memory, so that the checks run without any file on disk.
Pack::ContentTree TreeOf(const ContentFiles& files) {
  Pack::ContentTree tree;
  for (const auto& [path, content] : files) tree.AddFile(path, content);
  return tree;
}

// Keeps the order in which the problems were found and includes warnings as well as errors. Tests
// that do not care about the order across files sort the result.
std::vector<std::string> Lines(const Pack::Problems& problems) {
  std::vector<std::string> lines;
  for (const Pack::Problem& problem : problems.List()) lines.push_back(Pack::Describe(problem));
  return lines;
}

// `children` is pasted between the brackets as it stands: nothing gives an empty list, and several
// children have to be joined with commas by the caller. The names are not escaped, so they may
// hold no quotes.
std::string WithComponent(const std::string& name, const std::string& type, const std::string& children = "") {
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "{}"}}], "children": [{}]}})", name, type, children);
}

/// The smallest boot side that the client goes through to a start scene, as the sample's generator draws it.
ContentFiles BootSide() {
  // A button here is an object with a Button and a child called Text, the shape that each button
  // of the dialog gets.
  const auto button_named = [](const std::string& name) {
    return WithComponent(name, "Engine.Button", WithComponent("Text", "Engine.Text"));
  };
  // The checks look objects up by their path, such as `Buttons/Ok`, so both the names and the
  // nesting count. Cases further down rename one of them to provoke a complaint.
  const std::string dialog =
      fmt::format(R"({{"type": "Template", "name": "MessageBox", "children": [{}, {}, {}, {}]}})",
                  WithComponent("Title", "Engine.Text"), WithComponent("Content", "Engine.Text"),
                  WithComponent("Buttons", "Engine.RectTransform", button_named("Ok") + ", " + button_named("No")),
                  button_named("ExitBtn"));
  const std::string screen = fmt::format(
      R"({{"type": "Scene", "objects": [{{"name": "Canvas", "components": [{{"type": "UpdateScreen"}}], "children": [{}, {}, {}, {}]}}]}})",
      WithComponent("Progress", "Engine.Image"), WithComponent("ProgressText", "Engine.Text"),
      WithComponent("Version", "Engine.Text"), WithComponent("TipText", "Engine.Text"));
  // The entries hang together: `startScene` in the version settings names Start.scene by its whole
  // path, and that scene needs a Globals to start the scripts, which need Main.lua. Taking out or
  // emptying any one of them gives a problem, which the table of mistakes below makes use of.
  return {{"Assets/AppRes/Scenes/Boot.scene",
           R"({"type": "Scene", "objects": [{"components": [{"type": "AppStartup"}]}]})"},
          {"Assets/AppRes/Scenes/Update.scene", screen},
          {"Assets/AppRes/UI/Prefabs/MessageBox.prefab", dialog},
          {"Assets/Game/Start.scene", R"({"type": "Scene", "objects": [{"components": [{"type": "Globals"}]}]})"},
          {"Assets/Script/Lua/Main.lua", "function GameInit() end"},
          {"Settings/AppVersion.json", R"({"type": "AppVersion", "startScene": "Assets/Game/Start.scene"})"}};
}

// Lays the changes over a copy of the files: a new path is added, a known one replaced, and empty
// content removes the file. An empty file can therefore not be expressed here, only a missing one.
ContentFiles With(ContentFiles files, const ContentFiles& changes) {
  for (const auto& [path, content] : changes) {
    if (content.empty()) {
      files.erase(path);
    } else {
      files[path] = content;
    }
  }
  return files;
}

TEST(PackChecks, PassACompleteBootSide) { EXPECT_THAT(Lines(Pack::CheckTree(TreeOf(BootSide()))), testing::IsEmpty()); }

// The units' own check is one of the packer's, not only a function that a test can call.
TEST(PackChecks, HoldUnitTemplatesToWhatTheirAnimatorsRead) {
  const Pack::Problems problems = Pack::CheckTree(TreeOf(
      With(BootSide(), {{"Assets/Units/u.prefab", R"({"type": "Template", "components": [{"type": "Cell"}]})"}})));
  EXPECT_THAT(Lines(problems),
              Contains(AllOf(testing::StartsWith("Assets/Units/u.prefab: "), HasSubstr("a unit template needs "))));
}

TEST(PackChecks, NameTheFileAndTheLineOrFieldOfEachMistake) {
  const std::string prefab = "Assets/a.prefab";
  const std::pair<ContentFiles, std::string> cases[] = {
      {{{"Assets/Script/Lua/UI/Menu.lua", "local menu = {}\nfunction menu.Open()\n  if x then\nend\nreturn menu\n"}},
       "Assets/Script/Lua/UI/Menu.lua:6: 'end' expected (to close 'function' at line 2) near <eof>"},
      {{{"Assets/Script/Lua/Lib/util.bytes", "return {,}"}},
       "Assets/Script/Lua/Lib/util.bytes:1: unexpected symbol near ','"},
      {{{prefab, R"({"type": "Template", "components": [{"type": "Engine.Camra"}]})"}},
       "Assets/a.prefab: components[0]: there is no class 'Engine.Camra'"},
      {{{prefab,
         R"({"type": "Template", "children": [{"components": [{"type": "Engine.Camera", "fieldofView": 60}]}]})"}},
       "Assets/a.prefab: children[0].components[0].fieldofView: Engine.Camera has no such field"},
      {{{prefab, R"({"type": "Template", "components": [{"type": "Engine.Camera", "depth": "high"}]})"}},
       "Assets/a.prefab: components[0].depth: number expected, got string"},
      {{{prefab, R"({"type": "Template", "layer": "Nowhere"})"}},
       "Assets/a.prefab: layer: there is no layer \"Nowhere\""},
      {{{"Assets/a.scene", R"({"type": "Scene", "objects": [{"name": "x", "colour": 1}]})"}},
       "Assets/a.scene: objects[0].colour: an object has no such field"},
      {{{"Assets/a.mat", R"({"type": "Engine.Material", "shaderName": 3})"}},
       "Assets/a.mat: shaderName: Engine.Material has no such field"},
      {{{prefab, R"({"components": []})"}}, "Assets/a.prefab: it states no \"type\""},
      {{{prefab, "{\"type\": \"Template\",\n \"layer\" 3}"}},
       "Assets/a.prefab:2: parse error at line 2, column 10: syntax error while parsing object separator"},
      {{{"Settings/AppConfig.json", "{\"type\": \"AppConfig\",}"}},
       "Settings/AppConfig.json:1: parse error at line 1, column 22: syntax error while parsing object key"},
      {{{"Assets/Sounds/boom.wav", "RIFF but no more"}}, "Assets/Sounds/boom.wav: not a WAV file"},
      {{{"Assets/Art/a.png", "pixels"}}, "Assets/Art/a.png: "},
      {{{"Assets/Art/cart.glb", "glTF and nothing else"}}, "Assets/Art/cart.glb: "},
      {{{prefab,
         R"({"type": "Template", "components": [{"type": "Engine.AudioSource", "clip": "Assets/Sounds/boom"}]})"},
        {"Assets/Sounds/boom.wav", "RIFF"}},
       "Assets/a.prefab: components[0].clip: there is no Assets/Sounds/boom: a path names its file with its extension, "
       "as Assets/Sounds/boom.wav"},
      {{{prefab,
         R"({"type": "Template", "components": [{"type": "Engine.AudioSource", "clip": "Assets/Sounds/bang"}]})"}},
       "Assets/a.prefab: components[0].clip: there is no Assets/Sounds/bang"},
      {{{"Assets/a.shader", "Shader \"a\" {\n  texture \"Assets/gone.png\"\n}"}},
       "Assets/a.shader:2: there is no Assets/gone.png"},
      {{{"Settings/AppVersion.json", R"({"type": "AppVersion", "startScene": "Assets/Game/Start"})"}},
       "Settings/AppVersion.json: startScene: there is no scene 'Assets/Game/Start': a scene in a bundle is named with "
       "its extension, as Assets/Game/Start.scene"},
      {{{"Settings/AppVersion.json", R"({"type": "AppVersion", "startScene": "Assets/Game/Gone.scene"})"}},
       "Settings/AppVersion.json: startScene: there is no scene 'Assets/Game/Gone.scene'"},
      {{{"Settings/AppVersion.json", R"({"startScene": "Assets/Game/Start.scene"})"}},
       "Settings/AppVersion.json: startScene: there is no scene 'Assets/Arts/Scenes/StartScene' (the default: the file "
       "states no \"type\": \"AppVersion\")"},
      {{{"Settings/AppConfig.json", R"({"type": "AppConfig", "logType": "Loud"})"}},
       "Settings/AppConfig.json: logType: "},
      {{{"Assets/AppRes/Scenes/Boot.scene", ""}}, "Assets/AppRes/Scenes/Boot.scene: there is no boot scene"},
      {{{"Assets/AppRes/Scenes/Boot.scene", R"({"type": "Scene", "objects": [{"name": "AppStartup"}]})"}},
       "Assets/AppRes/Scenes/Boot.scene: no object has an AppStartup, which runs the boot"},
      {{{"Assets/AppRes/Scenes/Update.scene",
         Engine::ReplaceAll(BootSide().at("Assets/AppRes/Scenes/Update.scene"), "TipText", "Tips")}},
       "Assets/AppRes/Scenes/Update.scene: Canvas has no Text at TipText"},
      {{{"Assets/AppRes/Scenes/Update.scene", R"({"type": "Scene", "objects": []})"}},
       "Assets/AppRes/Scenes/Update.scene: no object has an UpdateScreen"},
      {{{"Assets/AppRes/UI/Prefabs/MessageBox.prefab",
         Engine::ReplaceAll(BootSide().at("Assets/AppRes/UI/Prefabs/MessageBox.prefab"), "\"Ok\"", "\"OK\"")}},
       "Assets/AppRes/UI/Prefabs/MessageBox.prefab: MessageBox has no Button at Buttons/Ok"},
      {{{"Assets/AppRes/UI/Prefabs/MessageBox.prefab", ""}},
       "Assets/AppRes/UI/Prefabs/MessageBox.prefab: there is no dialog"},
      {{{"Assets/Game/Start.scene", R"({"type": "Scene", "objects": []})"}},
       "Assets/Game/Start.scene: no object has a Globals, which starts the scripts"},
      {{{"Assets/Script/Lua/Main.lua", ""}}, "Assets/Script/Lua/Main.lua: there is no entry module 'Main'"},
  };
  // Each change is laid over a boot side that passes, so what is reported comes from the change.
  // The expected text is only the beginning of a line, which leaves the decoders' own wording
  // open, and other lines may stand beside it: the case with the clip `Assets/Sounds/boom` also
  // brings in a WAV file that is itself broken.
  for (const auto& [changes, expected] : cases) {
    const Pack::Problems problems = Pack::CheckTree(TreeOf(With(BootSide(), changes)));
    EXPECT_TRUE(problems.HasErrors()) << expected;
    EXPECT_THAT(Lines(problems), Contains(testing::StartsWith(expected)));
  }
}

TEST(PackChecks, FindTheStartSceneAsTheClientDoes) {
  struct Case {
    std::string load_mode;
    std::string start_scene;
    bool found;
  };
  // By name, a scene in a bundle is found under its whole path or its file name, both with the
  // extension; without extension, only the bare name works. The custom mode finds nothing here,
  // because the packer has just the file names to go by.
  const Case cases[] = {{"LoadByName", "Assets/Game/Scenes/Start.scene", true},
                        {"LoadByName", "Start.scene", true},
                        {"LoadByName", "Start", false},
                        {"LoadByNameWithoutExtension", "Start", true},
                        {"LoadByNameWithoutExtension", "Start.scene", false},
                        {"LoadByCustom", "Start.scene", false},
                        {"LoadByName", "Assets/Game/Scenes/Start", false},
                        // A built-in scene is found by its name alone, as the update scene is.
                        {"LoadByName", "Assets/AppRes/Scenes/Update", true}};
  for (const Case& test : cases) {
    // The start scene is moved into a Scenes folder, the old one being removed by its empty
    // content, so that just one file can match. The mode reaches the check through the field of
    // the AppStartup in the boot scene, as it would reach the client.
    const ContentFiles files = With(
        BootSide(),
        {{"Assets/Game/Start.scene", ""},
         {"Assets/Game/Scenes/Start.scene", BootSide().at("Assets/Game/Start.scene")},
         {"Assets/AppRes/Scenes/Boot.scene",
          fmt::format(
              R"({{"type": "Scene", "objects": [{{"components": [{{"type": "AppStartup", "loadMode": "{}"}}]}}]}})",
              test.load_mode)},
         {"Settings/AppVersion.json",
          fmt::format(R"({{"type": "AppVersion", "startScene": "{}"}})", test.start_scene)}});
    const std::vector<std::string> lines = Lines(Pack::CheckTree(TreeOf(files)));
    // Only lines that mention the field count as a scene not found, so an unrelated problem would
    // not change the outcome. It would still show up in the message printed on failure.
    const bool missing = std::ranges::any_of(
        lines, [](const std::string& line) { return line.find("startScene") != std::string::npos; });
    EXPECT_EQ(!missing, test.found) << test.load_mode << " " << test.start_scene << ": "
                                    << testing::PrintToString(lines);
  }
}

TEST(PackChecks, ListEveryMistakeOfOneTemplate) {
  const Pack::Problems problems = Pack::CheckTree(
      TreeOf(With(BootSide(), {{"Assets/a.prefab", R"({"type": "Template", "components": [{"type": "Engine.Camra"},
          {"type": "Engine.Camera", "fieldofView": 60, "depth": "high", "nearClipPlane": 0.5}]})"}})));
  // The whole list is compared, so its order matters: components as they stand in the file, and
  // within one the fields as written, `fieldofView` before `depth`. The correct `nearClipPlane`
  // adds no line, and the unknown class does not keep the next component from being checked.
  EXPECT_EQ(Lines(problems),
            (std::vector<std::string>{"Assets/a.prefab: components[0]: there is no class 'Engine.Camra'",
                                      "Assets/a.prefab: components[1].fieldofView: Engine.Camera has no such field",
                                      "Assets/a.prefab: components[1].depth: number expected, got string"}));
}

// The reason stands once, at the file that is wrong; each user of it says only where it uses it.
TEST(PackChecks, GiveTheReasonForARefusedFileOnceAtTheFile) {
  const Pack::Problems problems =
      Pack::CheckTree(TreeOf(With(BootSide(), {{"Assets/Sounds/Chime.wav", "RIFF but no more"},
                                               {"Assets/a.prefab", R"({"type": "Template", "components": [
          {"type": "Engine.AudioSource", "clip": "Assets/Sounds/Chime.wav"}]})"},
                                               {"Assets/b.scene", R"({"type": "Scene", "objects": [{"components": [
          {"type": "Engine.AudioSource", "clip": "Assets/Sounds/Chime.wav"}]}]})"}})));
  std::vector<std::string> lines = Lines(problems);
  // Puts the lines in a fixed order whatever order the files are checked in. Capitals sort before
  // small letters, so `Assets/Sounds` comes ahead of `Assets/a.prefab`.
  std::ranges::sort(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Assets/Sounds/Chime.wav: not a WAV file: RIFF form type is not WAVE (not a Waveform file)",
                       "Assets/a.prefab: components[0].clip: uses Assets/Sounds/Chime.wav, which is refused: see there",
                       "Assets/b.scene: objects[0].components[0].clip: uses Assets/Sounds/Chime.wav, which is refused: "
                       "see there",
                   }));
}

TEST(PackChecks, AcceptOnlyAnHttpOrHttpsAddressWithAHost) {
  // The scheme is compared without regard to case, and it has to be followed by a host: three
  // slashes in a row leave the host empty and are refused, as is an address without any scheme.
  const std::pair<std::string, bool> cases[] = {{"https://cdn.example/game/version.json", true},
                                                {"http://127.0.0.1:8787/version.json", true},
                                                {"HTTPS://cdn.example/", true},
                                                {"htp://cdn.example/version.json", false},
                                                {"ftp://cdn.example/version.json", false},
                                                {"http:///version.json", false},
                                                {"cdn.example/version.json", false},
                                                {"", false}};
  for (const auto& [url, good] : cases) {
    Pack::Problems problems;
    // The first argument is the name of the option, which only serves to begin the message, so
    // that the user sees which option was wrong.
    Pack::CheckAddress("--url", url, problems);
    EXPECT_EQ(problems.HasErrors(), !good) << url;
    if (!good) {
      EXPECT_THAT(Lines(problems), Contains(HasSubstr("--url: '" + url + "' is no http or https address")));
    }
  }
}

TEST(PackChecks, PassOverEditorLeftoversWithAWarningAndListRefusedNames) {
  const std::string folder = ScratchFolder() + "/game";
  const std::vector<std::string> leftovers = {"Assets/UI/Field copy.prefab~", "Assets/UI/.Main.lua.swp",
                                              "Assets/UI/Main.lua.orig",      "Assets/UI/#Main.lua#",
                                              "Assets/UI/.DS_Store",          "Assets/UI/Field.prefab.bak"};
  // A lone brace is neither valid JSON nor valid Lua, so a leftover that was taken for content
  // would not go unnoticed by a check that parses it.
  for (const std::string& path : leftovers) Files::Write(folder + "/" + path, "{");
  Files::Write(folder + "/Assets/UI/.hidden", "{");
  Files::Write(folder + "/Assets/UI/Main.lua", "return 1");
  Files::Write(folder + "/Assets/UI/a,b.png", "");
  Files::Write(folder + "/Assets/UI/c#d.png", "");

  Pack::ContentTree tree;
  tree.AddFolder(folder);
  // Of all the files written, one becomes an asset, and it is listed as `Main.bytes` and not under
  // its name on disk. `.hidden` is passed over without a line in the report, unlike the leftovers,
  // which are warned about, and the two refused names, which are errors.
  EXPECT_EQ(tree.assets.size(), 1);
  EXPECT_TRUE(tree.assets.contains("Assets/UI/Main.bytes"));
  Pack::Problems problems;
  // `AddFolder` only notes what it passed over or refused; this check turns the notes into
  // problems. It is called by itself because the folder has no boot side, which the full check
  // would complain about.
  Pack::Checks::Folders(tree, problems);
  std::vector<std::string> expected = {"Assets/UI/a,b.png: a path may hold no comma, hash, backslash or line break",
                                       "Assets/UI/c#d.png: a path may hold no comma, hash, backslash or line break"};
  for (const std::string& path : leftovers) {
    expected.push_back(path + ": warning: an editor's leftover, which is not packed");
  }
  std::vector<std::string> lines = Lines(problems);
  // Both lists are sorted, since the expected one is put together by kind and not in the order of
  // the paths.
  std::ranges::sort(lines);
  std::ranges::sort(expected);
  EXPECT_EQ(lines, expected);
}

TEST(PackChecks, PassTheSample) {
  Pack::ContentTree tree;
  // The build leaves a list with one folder on each line; the empty piece after a last line break
  // is skipped. The pieces are views into `folders`, so that string has to stay alive through the
  // loop.
  const std::string folders = Files::Read(BuildFolder() + "/sample/content-folders.txt").value();
  for (const std::string_view folder : Engine::Split(folders, '\n')) {
    if (!folder.empty()) tree.AddFolder(std::string(folder));
  }
  // Empty means without warnings too, so an editor's leftover in one of the sample's folders fails
  // this test.
  EXPECT_THAT(Lines(Pack::CheckTree(tree)), testing::IsEmpty());
}

/// The program itself: every mistake on standard error, status 1, and nothing written.
TEST(PackChecks, ListEveryProblemAndFailThePack) {
  const std::string game = ScratchFolder() + "/game";
  // The three changes bring one mistake in a script, one in a sound and one leftover that only
  // earns a warning, and the command line adds a bad address. A single run has to report them all.
  for (const auto& [path, content] : With(BootSide(), {{"Assets/Script/Lua/Main.lua", "function GameInit(\n"},
                                                       {"Assets/Sounds/boom.wav", "not a sound"},
                                                       {"Assets/a.prefab~", "{"}})) {
    Files::Write(game + "/" + path, content);
  }
  const std::string out = ScratchFolder() + "/out";
  // The shell is there for `2>&1`: the program reports on standard error, and the redirection
  // brings that into the stream that is read here. The single quotes keep paths with spaces whole.
  ChildProcess pack({"/bin/sh", "-c",
                     fmt::format("'{}/marchland-pack' app '{}' --out '{}' --version-url htp://cdn/version.json 2>&1",
                                 BuildFolder(), game, out)});
  std::vector<std::string> lines;
  while (const std::optional<std::string> line = pack.ReadLine()) lines.push_back(*line);
  // Comes after the output has been read to its end, since a child that fills a pipe nobody
  // empties would never finish.
  EXPECT_EQ(pack.Wait(), 1);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Assets/a.prefab~: warning: an editor's leftover, which is not packed",
                       "Assets/Script/Lua/Main.lua:2: <name> or '...' expected near <eof>",
                       "Assets/Sounds/boom.wav: not a WAV file",
                       "--version-url: 'htp://cdn/version.json' is no http or https address with a host",
                       "marchland-pack: nothing was written",
                   }));
  // Not even the output folder may exist, so a failed run cannot leave a half-written result that
  // looks like a finished one.
  EXPECT_FALSE(Files::Exists(out));
}

}  // namespace
