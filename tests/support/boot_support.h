// For tests of the whole start, with no game behind it.
#pragma once

#include "engine/base/files.h"
#include "pack/content_tree.h"
#include "support/test_support.h"

namespace Testing {

/// The sample's boot screens and settings, and a start scene that holds `Globals` and the object "Started", with an
/// entry module that does nothing.
inline Pack::ContentTree BootContent() {
  const std::string sample = SourceFolder() + "/sample/content/";
  Pack::ContentTree tree;
  const auto take = [&](const std::string& path) {
    tree.AddFile(path, Engine::Require(Engine::Files::Read(sample + path), path));
  };
  tree.AddFolder(BuildFolder() + "/sample/generated/boot_screens");
  take("Assets/AppRes/Scenes/Language.xml");
  for (const std::string& name : Engine::Files::List(sample + "Settings")) take("Settings/" + name);
  tree.AddFile("Assets/Arts/Scenes/GameApp.scene", R"({"type": "Scene", "objects": [
    {"name": "Globals", "components": [{"type": "Globals"}]}, {"name": "Started"}]})");
  tree.AddFile("Assets/Script/Lua/Main.lua",
               "function GameInit() end function GameStart() end function GameDispose() end");
  return tree;
}

}  // namespace Testing
