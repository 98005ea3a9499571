// The packer.
#include <algorithm>

#include "engine/base/files.h"
#include "pack/outputs.h"
#include "support/content_support.h"

namespace {

namespace Files = Engine::Files;
using namespace Testing;

// Building the tree in memory spares these tests any input folder on disk. AddFile sees the files
// in the container's order.
Pack::ContentTree TreeOf(const ContentFiles& files) {
  Pack::ContentTree tree;
  for (const auto& [path, content] : files) tree.AddFile(path, content);
  return tree;
}

// Box.prefab reaches x.png by way of x.atlas. Its first reference carries a "#piece" suffix that
// is no part of the path, and its second ends in a slash and names a folder, not a file.
const ContentFiles kGame{{"Assets/AppRes/UI/Box.prefab", R"({"a": ["Assets/Shared/x.atlas#piece", "Assets/Folder/"]})"},
                         {"Assets/AppRes/Scenes/Boot.scene", "{}"},
                         {"Assets/Shared/x.atlas", R"({"texture": "Assets/Images/x.png"})"},
                         {"Assets/Images/x.png", "pixels"},
                         {"Assets/Script/Main.lua", "return 1"},
                         {"Settings/AppVersion.json", R"({"a": 1, "b": 2})"}};

TEST(Packer, ShipsOnlyWhatTheBootNeedsWhenAskedTo) {
  const Pack::ContentSet boot = Pack::ContentSet::Build(TreeOf(kGame), Pack::Scope::BootOnly);
  EXPECT_EQ(boot.manifest.allAssetPaths,
            (std::vector<std::string>{"Assets/AppRes/UI/Box.prefab", "Assets/Images/x.png", "Assets/Shared/x.atlas"}));
  // Of the three assets just the prefab needs two others: it names the atlas, and the atlas names
  // the picture. So deps must hold indirect dependencies too, as indices into bundles.
  EXPECT_EQ(boot.manifest.bundles[0].deps, (std::vector{1, 2}));
}

TEST(Packer, FindsWhatABinaryModelAndATemplateWithAByteOrderMarkName) {
  const std::string document = R"({"materials": [{"extras": {"asset": "Assets/Paint/red.mat"}}]})";
  std::string header = "glTF" + std::string(12, '\0') + "JSON";
  // A binary glTF file has a 12-byte header, then the first chunk's length in little-endian order,
  // then the chunk's type. The document is 62 bytes long, so the lowest byte at offset 12 is
  // enough and the other three stay zero. The "vertices" that follow lie outside that length and
  // must not be parsed.
  header[12] = static_cast<char>(document.size());
  // cart.bin opens with a brace but is no JSON; it must not make the search fail.
  const Pack::References references = Pack::FindReferences(TreeOf({{"Assets/cart.glb", header + document + "vertices"},
                                                                   {"Assets/cart.prefab", "\xEF\xBB\xBF" + document},
                                                                   {"Assets/cart.bin", "{ vertices"},
                                                                   {"Assets/Paint/red.mat", "{}"}}));
  EXPECT_TRUE(references.at("Assets/cart.glb").contains("Assets/Paint/red.mat"));
  EXPECT_TRUE(references.at("Assets/cart.prefab").contains("Assets/Paint/red.mat"));
}

TEST(Packer, GivesTheSameBytesAndRenamesOnlyWhatChanged) {
  const std::string app = ScratchFolder() + "/packed app";
  // Each call packs into the same folder, so the list would also show bundles that an earlier call
  // left behind.
  const auto pack = [&](const ContentFiles& files) {
    Pack::WriteApplication(TreeOf(files), {.folder = app});
    return Files::List(app + "/Content/Bundles");
  };
  const std::vector<std::string> first = pack(kGame);
  // A changed time zone must not reach the output. The C library takes up the new TZ with tzset.
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  EXPECT_EQ(pack(kGame), first);

  ContentFiles changed = kGame;
  changed["Assets/Script/Main.lua"] = "return 2";
  std::vector<std::string> renamed;
  // The algorithm needs both lists sorted. A changed bundle counts twice, once under its old name
  // and once under its new one; were the old file left in the folder, the difference would be 1.
  std::ranges::set_symmetric_difference(pack(changed), first, std::back_inserter(renamed));
  ASSERT_EQ(renamed.size(), 2);
  EXPECT_TRUE(renamed[0].starts_with("assets_script_"));
}

TEST(Packer, RaisesTheServersVersionOnlyForChangedContent) {
  Pack::ServerOptions options{.folder = ScratchFolder() + "/server", .url = "http://cdn"};
  ContentFiles files = kGame;
  EXPECT_EQ(Pack::WriteServer(TreeOf(files), options), "1.2.0.0.1");
  EXPECT_EQ(Pack::WriteServer(TreeOf(files), options), "1.2.0.0.1");
  files["Assets/Images/x.png"] = "other pixels";
  options.version = "1.2.0.0.1";
  // The content has changed, but the version asked for is already taken by the earlier content, so
  // publishing must refuse.
  EXPECT_THROW(Pack::WriteServer(TreeOf(files), options), Engine::Error);
  options.version = "";
  // The refused attempt used up no number: the next one after 1.2.0.0.1 is still 1.2.0.0.2.
  EXPECT_EQ(Pack::WriteServer(TreeOf(files), options), "1.2.0.0.2");
}

TEST(Packer, NamesTheFileAndFieldOfAMistake) {
  // Each message is a prefix, so what follows it may change freely. Mistakes in a reference are
  // placed by field, as in parts[0].mesh, and syntax errors by line, as in a.mat:1. The files
  // a.lua and a.bytes clash because both end up as a.bytes.
  const std::pair<ContentFiles, std::string> cases[] = {
      {{{"Assets/a.prefab", R"({"parts": [{"mesh": "Assets/gone.glb"}]})"}},
       "Assets/a.prefab: parts[0].mesh: there is no Assets/gone.glb"},
      {{{"Assets/a.mat", R"({"type": )"}}, "Assets/a.mat:1: "},
      {{{"Assets/a.mat", "{} // The client reads no comments."}}, "Assets/a.mat:1: "},
      {{{"Assets/a,b.txt", ""}}, "Assets/a,b.txt: "},
      {{{"Assets/a.lua", ""}, {"Assets/a.bytes", ""}}, "Assets/a.bytes exists twice"},
      {{{"Assets/ByName/a.png", ""}, {"Assets/B/ByName/a.txt", ""}}, "two files"}};
  for (const auto& [files, message] : cases) {
    // TreeOf runs inside the lambda so that an error thrown while adding a file is caught as well.
    // The capture with an initialiser is there because some compilers can't capture a structured
    // binding by name.
    const std::string error = ErrorOf([&, &files = files] { Pack::ContentSet::Build(TreeOf(files), {}); });
    EXPECT_TRUE(error.starts_with(message)) << error;
  }
}

}  // namespace
