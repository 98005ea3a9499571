// The static toolkits and extensions, mostly through their bindings.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/lua/lua_env.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/extensions/object_extensions.h"
#include "framework/extensions/value_extensions.h"
#include "framework/singleton/scene_singleton.h"
#include "framework/utils/client_utils.h"
#include "framework/utils/common.h"
#include "framework/utils/image_util.h"
#include "support/picture.h"
#include "support/test_support.h"

namespace {

using Client::ClientUtils;
using Client::Common;
using Engine::Color;
using Engine::Vector2;
using Testing::Near;

/// Each line of `cases` is a Lua expression that must hold.
void ExpectAll(std::initializer_list<const char*> cases) {
  // These names are globals because each expression below runs as a chunk of its own.
  Testing::RunLua(R"(
    Common, Utils, Maths, Engine = Host.Client.Common, Host.Client.ClientUtils, Host.MathUtils, Host.Engine
    V2, V3 = Engine.Vector2, Engine.Vector3
    function near(a, b) return math.abs(a - b) < 1e-3 end
    function fails(...) return not pcall(...) end)");
  // LuaError gives the error text, or nothing if the expression held. EXPECT_EQ lets the remaining
  // cases run after a failure and prints the one that failed. The expression goes in as an
  // argument of the format, so braces in it are left alone.
  for (const char* expression : cases)
    EXPECT_EQ(Testing::LuaError(fmt::format("assert({})", expression)), "") << expression;
}

TEST(Toolkits, AnglesAndCells) {
  // Angles run clockwise, so a quarter turn the other way gives 270. Cell indexes are cut towards
  // zero: -10 / 18 is 0 and gives the centre 9, while 19 / 18 is 1 and gives 27. In 'a:2' the
  // unreadable part becomes 0 and the missing one keeps its old value, 9. Pos2 also divides
  // towards zero, and the lowest integer divided by -1 stays itself. Parallel vectors must give
  // exactly 0, even if rounding lifts their cosine above 1.
  ExpectAll({
      "near(Common.GetAngle360(V3(0, 0, 1), V3(1, 0, 0)), 90)",
      "near(Common.GetAngle360(V2(1, 0), V2(0, 1)), 270)",
      "near(Common.DegreeToVector2(90).x, 1)",
      "Common.GetCenterByPos(V2(-10, 19), 18) == V2(9, 27)",
      "near(Maths.Vector3ToAngle(V3(0, 0, -1)), 1.5 * math.pi)",
      "near(Maths.Vector3ToAngle(V3(-1, 0, -0.0)), math.pi)",
      "Maths.IfAngleChanged(1.0, 1.01) and not Maths.IfAngleChanged(1.0, 1.005)",
      "near(Maths.GetAngle(V3(1, 0, 0), V3(-1, 0, 0)), 180) and Maths.GetAngle(V3(1, 0, 2), V3(2, 0, 4)) == 0",
      "Maths.Vector3Equal(Maths.Vector3Rotato(V3(2, 5, 0), math.pi / 2), V3(0, 5, 2))",
      "Maths.GetVector3ByString('a:2', V3(7, 8, 9)) == V3(0, 2, 9)",
      "Host.Pos2(7, -7) / 2 == Host.Pos2(3, -3) and fails(function() return Host.Pos2(1, 1) / 0 end)",
      "(Host.Pos2(-0x80000000, 0) / -1).x == -0x80000000",
      "Host.Vector3X.Set(V3(7, 8, 9), { 1, 2 }) == V3(1, 2, 9)",
      "select(2, pcall(Host.Vector3X.Set, V3(), { 1, 2, 3, 4 })):find 'Vector3 has only three dimensions'",
      "Host.Vector2X.Lerp(V2(), V2(4, 4), { 0.5, 3 }) == V2(2, 4) and fails(Host.Vector2X.Lerp, V2(), V2(), { 1 })",
  });
}

TEST(Toolkits, Numbers) {
  // Large amounts are cut, not rounded, so 999999 is 999.9K and never 1000.0K. Negative ones are
  // only grouped, down to the lowest integer, which has no positive counterpart. FormatDecimal
  // does round: 0.285 gives 29, though 0.285 * 100 falls just short of 28.5 in binary. SafeFormat
  // fills {0} to {10} and leaves {11} as text even with a twelfth value. ColorToRGBA cuts 127.5 to
  // 127 and raises negatives to 0, but lets 2 through as 510.
  ExpectAll({
      "Utils.CurrencyFormat(999) == '999' and Utils.CurrencyFormat(-5000) == '-5,000'",
      "Utils.CurrencyFormat(1999) == '1.9K' and Utils.CurrencyFormat(999999) == '999.9K'",
      "Utils.CurrencyFormat(1000000) == '1.0M' and Utils.CurrencyFormat(math.maxinteger) == '9.2E'",
      "Utils.CurrencyFormat(math.mininteger) == '-9,223,372,036,854,775,808'",
      "Utils.FormatDecimal(0.12345, 2) == '12.35' and Utils.FormatDecimal(0.285, 0) == '29'",
      "Utils.FormatDecimal(-12.5, 1) == '-1,250.0 ' and fails(Utils.FormatDecimal, 0 / 0, 1)",
      "Utils.PerctangleToDecimal '+12.5%' == 0.125 and Utils.PerctangleToDecimal '-0.7%' == -0.007",
      "Utils.PerctangleToDecimal 'nan' == 0 and Utils.PerctangleToDecimal(nil) == 1",
      "Utils.SafeFormat('{0}/{1} {10} {11}', { 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 7, 9 }) == '3/5 7 {11}'",
      "Common.ToNumber '1.5e2' == 150 and Common.IsNaN(Common.ToNumber '12 men')",
      "Common.CastLuaBool(0) and not Common.CastLuaBool(false) and not Common.CastLuaBool(nil)",
      "near(Common.RGBAToColor(0xFF000080).a, 128 / 255) and Common.RGBToColor(0x0000FF) == Engine.Color(0, 0, 1, 1)",
      "table.concat({ Common.ColorToRGBA(Engine.Color(0.5, 2, -1, 1)) }, ' ') == '127 510 0 255'",
      "Utils.HexRGBToColor 'ff00FF' == Engine.Color(1, 0, 1, 1) and Utils.StringToHtmlColor('nonsense').a == 0",
      "fails(Utils.HexRGBAToColor, 'ff00ff') and fails(Utils.HexRGBToColor, 'ff0g00')",
  });
}

TEST(Toolkits, Text) {
  // Positions count characters from 1, negative ones count from the end, and an end of 0 means the
  // whole rest. A sequence broken off at the end counts as one character. RemoveEmojiV2 replaces a
  // joined family, a skin tone, a keycap or a flag as one unit, hence five marks between 2 and 王.
  // Its last argument limits the length, with -1 for no limit; a character that does not fit is
  // dropped whole, so 2 leaves just 'a'.
  ExpectAll({
      "Utils.SubStringUTF8('一二三', 2, 0) == '二三' and Utils.SubStringUTF8('一二三', -1, -1) == '三'",
      "Utils.SubStringUTF8('一二三', 3, 2) == '' and Utils.SubStringUTF8('a😀', 0, 0x7fffffff) == 'a😀'",
      R"(Utils.SubStringGetTotalIndex 'a😀\0b' == 2 and Utils.SubStringGetTrueIndex('a\xe4', 9) == 2)",
      R"(Utils.SubStringUTF8('a\xe4', 2, 2) == '\u{FFFD}' and fails(Utils.SubStringGetByteCount, 'a', -1))",
      "Common.RemoveEmoji('a😀☀🤠', '$1') == 'a$1☀🤠' and Common.RemoveEmoji(nil, 'x') == ''",
      R"(Common.RemoveEmojiV2('1👨\u{200D}👩\u{200D}👧2👍🏽#\u{FE0F}\u{20E3}🇫🇷☀\u{FE0F}©王', '_', -1) == '1_2_____王')",
      R"(Common.RemoveEmojiV2('🏴\u{E0067}\u{E0062}\u{E007F}\xff😀', '_', -1) == '_\xff_')",
      "Common.RemoveEmojiV2('a𠀀b', '', 2) == 'a' and Common.RemoveEmojiV2('a𠀀b', '', 9) == 'a𠀀b'",
      "fails(Common.RemoveEmojiV2, 'a', '', -2)",
  });
}

TEST(Toolkits, SmoothLines) {
  using Line = std::vector<Vector2>;
  const Line corner{{0, 0}, {10, 0}, {10, 10}};
  // The corner (10, 0) gives way to two points, one 4 before it and one 4 behind it.
  EXPECT_EQ(Common::SmoothLine(corner, 4, 0), (Line{{0, 0}, {6, 0}, {10, 4}, {10, 10}}));
  // At 5, half the length of each leg, the corner is left as it is.
  EXPECT_EQ(Common::SmoothLine(corner, 5, 0), corner);
  EXPECT_EQ(Common::SmoothLine(corner, 4, -7), Common::SmoothLine(corner, 4, 0));
  // Extra rounds work on the line that is already cut: 4 with two rounds equals a plain cut by 4,
  // followed by a call with distance 1 and one round.
  EXPECT_EQ(Common::SmoothLine(corner, 4, 2, 2), Common::SmoothLine(Common::SmoothLine(corner, 4, 0), 1, 1));
  // The huge round count makes sure that a negative distance is refused up front.
  EXPECT_THROW(Common::SmoothLine(corner, -1, INT_MAX), Engine::Error);

  // The troop line gets one more point per corner, halfway between the corner (10, 0) and the
  // middle of the cut (8, 2), which is (9, 1).
  EXPECT_EQ(Common::SmoothTroopLine(corner, 4), (Line{{0, 0}, {6, 0}, {9, 1}, {10, 4}, {10, 10}}));
  // A bend of under ten degrees, here atan(1.7 / 10) or about 9.6, gets no extra points.
  EXPECT_EQ(Common::SmoothTroopLine({{0, 0}, {10, 0}, {20, 1.7f}}, 4).size(), 3U);
}

TEST(Toolkits, LineInterCircle) {
  Vector2 entry;
  Vector2 exit;
  // The 25 is the squared radius. At height 3 the circle is crossed at x = -4 and 4, since 25 - 9
  // = 16, and the segment stops at 0, so it enters but never leaves.
  EXPECT_TRUE(ClientUtils::LineInterCircle({-10, 3}, {0, 3}, {}, 25, entry, exit));
  EXPECT_TRUE(Near(entry, {-4, 3}));
  EXPECT_EQ(exit, ClientUtils::kNoIntersection);
  // A segment without length returns true although it touches nothing. The result alone therefore
  // does not promise a point; callers have to compare with kNoIntersection.
  EXPECT_TRUE(ClientUtils::LineInterCircle({9, 9}, {9, 9}, {}, 25, entry, exit));
  EXPECT_EQ(entry, ClientUtils::kNoIntersection);
  EXPECT_FALSE(ClientUtils::LineInterCircle({-10, 6}, {10, 6}, {}, 25, entry, exit));
}

TEST(Toolkits, ClocksFollowTheFrameAndTheLocalZone) {
  Testing::Step();
  // SyncTickS(10) leaves 1.01 on the clock, and Update takes one frame off it.
  Common::SyncTickS(10);
  Common::Update();
  EXPECT_NEAR(Common::s_ticktick, 1.01 - Testing::kFrame, 1e-5);

  // In TZ the sign counts westward, so -8 means eight hours ahead of UTC. The C library picks the
  // change up with tzset.
  setenv("TZ", "EAST-8", 1);
  tzset();
  EXPECT_NEAR(static_cast<double>(Common::currentTimeMillis()) / 1000 - Engine::Time::Unix(), 8 * 3600, 0.01);
}

TEST(Toolkits, TheCamerasView) {
  Common::readWorldCamera = [] { return Common::CameraValues{.dxf = 900}; };
  // The hook is already set, yet the distance is 0 until a camera tagged MainCamera exists.
  EXPECT_EQ(Common::GetLodDistance(), 0);
  const auto camera = Testing::Make<Engine::Camera>();
  camera->GetGameObject().SetTag("MainCamera");
  camera->GetTransform().SetPosition({0, 10, 0});
  // With a view of 90 degrees from a height of 10, the lowest visible ground is 10 ahead and the
  // sides are 10 times the aspect away. The numbers below follow from this.
  camera->fieldOfView = 90;
  EXPECT_EQ(Common::GetLodDistance(), 900);

  const auto corners = Common::GetCameraCornors(*camera, {});
  EXPECT_TRUE(Near(corners[1], {10 * camera->Aspect(), 0, 10}));
  EXPECT_TRUE(Near(corners[2], {-10 * camera->Aspect(), 0, -10}));  // looks at the sky, so it is followed backward
  // At 10.1 the point is just inside the lower edge, at 9.9 just outside it. The last case lets it
  // in again by widening the view by a tenth.
  EXPECT_TRUE(Common::IsInViewPort2D({}, 0, 10.1f));
  EXPECT_FALSE(Common::IsInViewPort2D({}, 0, 9.9f));
  EXPECT_TRUE(Common::IsInViewPort2D({}, 0, 9.9f, 0.1f));
}

TEST(Toolkits, AScreenShotIsBlackBeyondThePicture) {
  Testing::OpenWindow();
  const auto camera = Testing::Make<Engine::Camera>();
  camera->backgroundColor = {1, 0, 0, 1};
  const auto shot = Common::ScreenShot(*camera, {4, 0}, {8, 6});
  // Column 3 is the last to show the camera's red, and column 4 the first beyond the picture.
  EXPECT_EQ(shot->GetTexture()->GetPixel(3, 5), (Color{1, 0, 0, 1}));
  EXPECT_EQ(shot->GetTexture()->GetPixel(4, 5), Color::Black());
  EXPECT_TRUE(shot->Name().starts_with("Screenshot_"));
  // Neither the camera nor the shared rt may hold on to a target afterwards, or the camera would
  // go on drawing into it.
  EXPECT_FALSE(camera->targetTexture || Common::rt);
}

TEST(Toolkits, ImagesFlipAsNamedAndSurviveAFile) {
  using Client::ImageUtil;
  using enum ImageUtil::FlipType;
  // Unequal sides make a mix-up of width and height visible, and the one white corner shows where
  // each flip moves it.
  const auto texture = std::make_shared<Engine::Texture2D>(3, 2);
  texture->SetPixel(0, 0, Color::White());
  EXPECT_EQ(ImageUtil::Flip(texture, UpDownFlip)->GetPixel(0, 1), Color::White());
  EXPECT_EQ(ImageUtil::Flip(texture, LeftRightFlip)->GetPixel(2, 0), Color::White());

  const std::string path = Testing::ScratchFolder() + "/new/picture.png";
  // The folder "new" does not exist yet, so saving has to create it. The check is an ASSERT
  // because the next line uses the loaded picture without testing it.
  ASSERT_TRUE(ImageUtil::SaveImageFile(path, ImageUtil::Flip(texture, AllFlip)));
  EXPECT_EQ(ImageUtil::ReadFromFile(path)->GetPixel(2, 1), Color::White());
  // Capturing from here on counts only the missing file, which must give null and a single error.
  const Testing::LogCapture log;
  EXPECT_FALSE(ImageUtil::ReadFromFile(path + ".missing"));
  EXPECT_EQ(log.Errors().size(), 1U);
}

TEST(Toolkits, RemovePreDlcFolderTakesWholeNumbersOnly) {
  namespace fs = std::filesystem;
  const std::string root = Testing::ScratchFolder() + "/dlc/";
  for (const char* name : {"1", "1.5", "007", "8", "-1", "99999999999", "art"})
    Engine::Files::Write(root + name + "/f", "");
  // The link has a number for a name and must go, but the folder it points to must keep its
  // contents, so the removal may not follow links.
  fs::create_directory_symlink(root + "art", root + "2");
  // Names that are whole numbers up to 7 are removed, and 007 counts as 7. The fraction, the
  // negative number and the one too large for 32 bits stay like any other name.
  Common::RemovePreDlcFolder("7", root);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(root)) left.push_back(entry.path().filename());
  EXPECT_THAT(left, testing::UnorderedElementsAre("1.5", "8", "-1", "99999999999", "art"));
  EXPECT_TRUE(Engine::Files::Exists(root + "art/f"));
  EXPECT_THROW(Common::RemovePreDlcFolder("seven", root), Engine::Error);
}

TEST(Toolkits, Hierarchies) {
  const auto root = Testing::Spawn(R"({"type": "Template", "name": "Root", "children": [
      {"name": "a", "position": [1, 0, 0], "children": [{"name": "b", "children": [{"name": "c", "active": false}]}]},
      {"name": "c"}]})");
  root->SetName("Root");
  // The expressions below reach the object through this global.
  Testing::Lua().Global().Set("root", root);
  // There are two objects called c. The search goes level by level, so FindDeepChild returns the
  // one right under the root and not a/b/c, although a comes first. The inactive c is found and
  // given its layer too. GetDirectChild takes 'a/b' as a name, not a path, and finds nothing.
  ExpectAll({
      "Host.ObjectCommon.GetChild(root.transform, 'a/b', false).name == 'b'",
      "Host.ObjectCommon.GetDirectChild(root, 'a/b') == nil and Host.ObjectCommon.GetChild(nil, 'a', true) == nil",
      "Utils.FindDeepChild(root, 'c').parent == root.transform and Utils.FindDeepChild(root, 'b/c').parent.name == 'b'",
      "Utils.FindDeepMulChild(root, 'c').Count == 2 and Utils.FindDeepMulChild(root, 'b').Count == 1",
      "Host.ObjectCommon.SetObjAllChildLayer(root, 9) and root.transform:Find('a/b/c').gameObject.layer == 9",
      "Host.ObjectCommon.Instantiate(root.transform:Find('a/b').gameObject, root.transform).transform.parent == "
      "root.transform",
  });
  const auto leaf = root->GetTransform().Find("a/b/c");
  // The clone joins the same parent as its source, so only the last part of the path differs.
  EXPECT_EQ(Framework::GameObjectX::GetPath(Framework::GameObjectX::Clone(leaf->GetGameObject())), "Root/a/b/c(Clone)");

  Testing::RunLua("Host.ObjectCommon.DestoryChildren(root)");
  // The children leave the root at once. Whether the leaf is really gone is checked only after a
  // frame has run.
  EXPECT_EQ(root->GetTransform().ChildCount(), 0);
  Testing::Step();
  EXPECT_FALSE(leaf);
}

TEST(Toolkits, CopyFromCanSkipWhatIsThere) {
  using Yelk::Common::Utility::Utils;
  std::vector<int> list{1};
  const std::vector<int> more{1, 2, 2};
  // Values already there are skipped, including those added during this call, so of 1, 2, 2 only
  // one 2 is copied.
  Utils::CopyFrom(&list, &more, true);
  // Source and target are the same list, which grows while it is read: only the two elements it
  // had at the start may be copied.
  Utils::CopyFrom(&list, &list, false);
  EXPECT_THAT(list, testing::ElementsAre(1, 2, 1, 2));
}

struct Hub : Tolvane::SceneSingleton<Hub> {
  // Counting the calls shows that ClearCore clears the hub exactly once instead of replacing it.
  void Clear() { ++clears; }
  int clears = 0;
};

TEST(Toolkits, ClearCoreKeepsOnlyTheHub) {
  const auto flights = ClientUtils::PlainManager<std::vector<int>>();
  const auto hub = ClientUtils::PersistentManager<Hub>();
  // Once the hub is destroyed, asking again must create a new one and not return the dead object.
  Engine::DestroyImmediate(hub);
  const auto second = ClientUtils::PersistentManager<Hub>();
  // Set beforehand, so that the check at the end can see ClearCore reset it.
  ClientUtils::isMapLoadComplete = true;
  ClientUtils::ClearCore();
  EXPECT_EQ(second->clears, 1);
  EXPECT_EQ(ClientUtils::PersistentManager<Hub>(), second);
  // The plain manager is dropped by ClearCore, so the next request gets a different object, while
  // the hub above is still the same.
  EXPECT_NE(ClientUtils::PlainManager<std::vector<int>>(), flights);
  EXPECT_FALSE(ClientUtils::isMapLoadComplete);
}

}  // namespace
