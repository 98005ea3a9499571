/*
 * Runs the package manager against a small packed content set and checks whom a package belongs
 * to. The fixture mounts the content, lets the manager's first loads finish and notes the number
 * of live asset handles, so the tests can count only the handles they add. From there they load,
 * unload and reload packages, name missing ones, and build a translated panel from Lua.
 */
#include "content/resources/assets_util.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/pictures.h"
#include "presentation/interface_support.h"
#include "presentation/packages/ui_package_manager.h"

namespace Presentation {
namespace {

using Engine::Toolkit::Package;
using Testing::RunLua;
using Testing::Step;
using Tolvane::AssetsUtil;

// The tests depend on these names: "frame" is both an image and a child of Offer, and
// "Shop/Offer/title" is the key that zh.xml translates.
constexpr const char* kShop = R"({"type": "UIPackage", "skeletons": ["merchant"],
  "images": {"frame": {"atlas": "atlas", "rect": [0, 0, 8, 8]}},
  "components": {"Offer": {"type": "Toolkit.Button", "children": [
    {"type": "Toolkit.Image", "name": "frame", "url": "frame"},
    {"type": "Toolkit.TextField", "name": "title", "text": "Buy"}]}}})";

class Packages : public testing::Test {
 protected:
  void SetUp() override {
    Testing::UseContent({
        {"Assets/GameRes/Audio/sound/SFX_UI_Click.wav", Testing::SilentWav()},
        {"Assets/GameRes/UI/Shop.bytes", kShop},
        {"Assets/GameRes/UI/Shop_atlas.png", Testing::WhitePng(16)},
        {"Assets/GameRes/UI/Shop_merchant.asset", R"({"type": "SkeletonData", "skins": ["plain"]})"},
        {"Assets/GameRes/UI/Bare.bytes", R"({"type": "UIPackage", "skeletons": ["lost"]})"},
        {"Assets/GameRes/UI/zh.xml", R"(<resources><string name="Shop/Offer/title">购买</string></resources>)"},
        {"Assets/Rogue.prefab", R"({"type": "Template", "name": "Rogue"})"},
    });
    // The first call to `Instance` starts the load of the click sound. The frames let it finish
    // before the count is taken, or its handle would show up in `Held`.
    UIPackageManager::Instance();
    Step(Testing::kLoadFrames);
    handles = AssetsUtil::LiveHandleCount();
  }

  size_t Held() const { return AssetsUtil::LiveHandleCount() - handles; }

  size_t handles = 0;
};

TEST_F(Packages, CountTheirUsers) {
  EXPECT_TRUE(Engine::Toolkit::Button::ClickSound());
  auto& manager = UIPackageManager::Instance();
  // `LoadUI` counts as one user of Shop and `AddPackage` below as a second, so it takes two calls
  // of `UnloadAssets` to empty the picture.
  const auto panel = manager.LoadUI("Shop", "Offer", true);
  const auto picture = std::dynamic_pointer_cast<Engine::Toolkit::Image>(panel->GetChild("frame"))->Picture();
  EXPECT_TRUE(panel->batching);
  manager.AddPackage("Shop");
  EXPECT_EQ(Held(), 2u);

  // The scene jump gives back one of the two handles, yet the skeleton can still be found.
  AssetsUtil::DestroyByJumpScene();
  EXPECT_EQ(Held(), 1u);
  EXPECT_TRUE(Package::Find("Shop")->GetSkeleton("merchant"));
  manager.UnloadAssets("Shop");
  EXPECT_TRUE(picture->texture);
  manager.UnloadAssets("Shop");
  EXPECT_FALSE(picture->texture);
  EXPECT_EQ(Held(), 0u);

  const Testing::LogCapture log;
  // An empty name is passed over without an error; the third unload of Shop, one more than its
  // users, is the one that logs.
  manager.UnloadAssets("");
  manager.UnloadAssets("Shop");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Shop 可能被重复释放"});
  manager.AddPackage("Shop");
  // The same picture object gets its texture back, so widgets that kept it need not fetch it
  // again.
  EXPECT_TRUE(picture->texture);
  manager.RemovePackage("Shop");
  EXPECT_FALSE(manager.CheckPackageHaveAdd("Shop") || Package::Find("Shop") || picture->texture);
}

TEST_F(Packages, ReportWhatIsMissingAndTakeNobodysHandle) {
  const Testing::LogCapture log;
  auto& manager = UIPackageManager::Instance();
  manager.AddPackage("Nowhere");
  EXPECT_TRUE(log.Has("无法加载Nowhere包，请检查是否存在 "));
  EXPECT_FALSE(manager.CheckPackageHaveAdd("Nowhere"));
  UIPackageManager::SetUILanguage("Assets/fr.xml");
  EXPECT_TRUE(log.Has("缺少ui语言文件Assets/fr.xml,需要配表和使用工具导出"));

  // Bare lists a skeleton that has no file. Releasing the skeletons after that failed load must
  // leave the prefab's handle, the one still counted.
  manager.AddPackage("Bare");
  AssetsUtil::Handle item;
  AssetsUtil::LoadGameObject(0, "Assets/Rogue.prefab", &item);
  UIPackageManager::ReleaseSkeletonAssets();
  EXPECT_EQ(Held(), 1u);
  // "frame" is an image of the package and no component, so no panel can be made from it.
  EXPECT_THROW(manager.LoadUI("Shop", "frame", false), Engine::Error);
}

TEST_F(Packages, MakeTranslatedPanelsLater) {
  // `panel` is a global, so the second script can read it. It is still nil right after the call,
  // because the callback waits for a frame.
  RunLua(R"(
    Host.UIPackageManager.SetUILanguage("Assets/GameRes/UI/zh.xml")
    Host.UIPackageManager.Instance:LoadUIAsync("Shop", "Offer", function(made) panel = made end, true)
    assert(panel == nil))");
  Step();
  RunLua("assert(panel.title == '购买' and panel.batching)");
}

TEST(ClickSound, AMissingOneIsOneWarningThatNamesIt) {
  // This test does without the fixture, whose content includes the sound. The capture starts
  // before `Instance`, so that it hears the warning.
  Testing::UseContent();
  const Testing::LogCapture log;
  UIPackageManager::Instance();
  Step(Testing::kLoadFrames);
  EXPECT_EQ(log.Count("There is no click sound: add Assets/GameRes/Audio/sound/SFX_UI_Click.wav"), 1);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  EXPECT_FALSE(Engine::Toolkit::Button::ClickSound());
}

}  // namespace
}  // namespace Presentation
