// The sample's battle view, played with the stick, the keys and taps.
#include "citylife/bridges/interactive_clip.h"
#include "engine/application/application.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/toolkit/stage.h"
#include "engine/toolkit/text_field.h"
#include "framework/host/globals.h"
#include "support/content_support.h"
#include "support/input_support.h"
#include "support/picture.h"
#include "worldmap/camera/world_camera.h"

namespace {

using Engine::KeyCode;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Toolkit::Container;
using Engine::Toolkit::TextField;
using Kind = Engine::InputEvent::Kind;
using namespace Testing;

constexpr int kMapFrameRate = 50;
constexpr int kCloseUpFrameRate = 30;

/// The visible text field that says just that.
const TextField* FindText(std::string_view text, const Container& parent = Engine::Toolkit::Stage::Root()) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    const auto child = parent.GetChildAt(index);
    if (!child->visible) continue;
    const auto* field = dynamic_cast<const TextField*>(child.get());
    if (field && field->text == text) return field;
    const auto* group = dynamic_cast<const Container*>(child.get());
    if (const TextField* found = group ? FindText(text, *group) : nullptr) return found;
  }
  return nullptr;
}

bool ComesToShow(std::string_view text) {
  return StepUntil([&] { return FindText(text) != nullptr; }, 1200);
}

void TapButton(std::string_view title) {
  const TextField* label = FindText(title);
  ASSERT_TRUE(label) << title;
  const Vector2 point = label->LocalToGlobal(label->Size() / 2);
  Tap({point.x, Engine::Screen::Size().y - point.y});
}

void SetKey(KeyCode key, bool down) {
  Engine::Input::Submit({down ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key)});
}

Engine::GameObject& Part(const std::string& path) {
  return Engine::GameObject::Find("Gorge(Clone)")->GetTransform().Find(path)->GetGameObject();
}

class BattleView : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SAMPLE_VIEW", "start", 1);
    Engine::Log::SetFilter(Engine::LogType::Warning);
    Engine::Time::UseFixedStep(1.0 / kCloseUpFrameRate);
    UseSampleContent();
    Make<Framework::Globals>();
    Step(6);
    Engine::Application::SetTargetFrameRate(kMapFrameRate);
    mapPipeline = Engine::Graphics::Pipeline();
    TapButton("Battle");
    AwaitKnight();
  }

  void AwaitKnight() {
    ASSERT_TRUE(ComesToShow("Follow the road to the gate"));
    knight = Part("Party/Knight").GetTransform();
  }

  Vector3 Place() const { return knight->Position(); }

  void Walk(KeyCode key, Engine::FunctionRef<bool()> arrived) const {
    SetKey(key, true);
    EXPECT_TRUE(StepUntil(arrived)) << "stuck at " << Place().x << ", " << Place().z;
    SetKey(key, false);
    Step(2);
  }

  /// From the road before the bridge. It leans on the bow all the way.
  void TakeTheFerry() const {
    Walk(KeyCode::D, [&] { return Place().x > 4.7f; });
    Walk(KeyCode::W, [&] { return knight->Parent()->Name() == "Ferry"; });
    Walk(KeyCode::W, [&] { return FindText("Go ashore") != nullptr; });
    EXPECT_NEAR(Place().z, 24.4f, 0.3f);
    EXPECT_EQ(knight->Parent()->Name(), "Party");
  }

  void GoAshore() const {
    Walk(KeyCode::W, [] { return Part("Cutscene").ActiveSelf(); });
    ASSERT_TRUE(ComesToShow("Draw sword"));
  }

  void HurryToTheParley() const {
    Walk(KeyCode::W, [&] { return Place().z > 10; });
    TakeTheFerry();
    GoAshore();
  }

  void PickTheFight() const {
    TapButton("Draw sword");
    ASSERT_TRUE(ComesToShow("Step up to the ogre"));
    EXPECT_FALSE(FindText("Draw sword"));
    EXPECT_TRUE(Near(Place(), Part("Meeting").GetTransform().Position()));
    Walk(KeyCode::W, [] { return FindText("Defeat the ogre") != nullptr; });
  }

  void ExpectMapMode() const {
    EXPECT_FALSE(knight);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), kMapFrameRate);
    EXPECT_EQ(Engine::Graphics::Pipeline(), mapPipeline);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(Engine::Shader::GlobalKeywords().Contains("_HEIGHTFOG_ON"));
  }

  std::shared_ptr<Engine::PipelineAsset> mapPipeline;
  Engine::Ref<Engine::Transform> knight;
};

TEST_F(BattleView, IsPlayedFromTheRoadToVictoryAndBackToTheMap) {
  EXPECT_EQ(Engine::Application::TargetFrameRate(), kCloseUpFrameRate);
  EXPECT_NE(Engine::Graphics::Pipeline(), mapPipeline);

  const Vector2 stickNearItsMiddle{136, 124};
  const Vector2 stickPushedUp{136, 190};
  Press(stickNearItsMiddle);
  Step(15);
  EXPECT_TRUE(Near(knight->Forward(), Vector3::Forward()));
  Drag(stickPushedUp);
  ASSERT_TRUE(ComesToShow("Greymist Gorge"));
  ASSERT_TRUE(ComesToShow("A ward bars the broken bridge"));
  Step(60);
  Lift(stickPushedUp);
  EXPECT_TRUE(Near(Place(), {0, 0, 15.65f}, 0.1f));
  EXPECT_TRUE(Part("Ward/Touch").ActiveSelf());

  Walk(KeyCode::S, [&] { return Place().z < 10.5f; });
  TakeTheFerry();
  GoAshore();
  Step(20 * kCloseUpFrameRate);
  EXPECT_TRUE(Part("Cutscene").ActiveSelf()) << "it waits for the answer";
  PickTheFight();

  SetKey(KeyCode::Space, true);
  SetKey(KeyCode::F, true);
  ASSERT_TRUE(ComesToShow("Victory"));

  const Vector3 heading = Part("Cameras/Main").GetTransform().Forward();
  Press({200, 300});
  Drag({920, 300});
  Lift({920, 300});
  EXPECT_LT(Dot(Part("Cameras/Main").GetTransform().Forward(), heading), 0) << "a drag looks around";

  TapButton("Return to the map");
  Step(30);
  ExpectMapMode();
  EXPECT_TRUE(Client::WorldCamera::Existing());
}

TEST_F(BattleView, CanBeLostTriedAgainAndLeftInMidParley) {
  HurryToTheParley();
  PickTheFight();
  ASSERT_TRUE(ComesToShow("Defeat"));
  TapButton("Again");
  AwaitKnight();
  HurryToTheParley();

  OpenWindow(Engine::Screen::kFirstWidth, Engine::Screen::kFirstHeight);
  Step();  // The scene's shaders are compiled when they are first drawn.
  TapButton("Start");
  Step(3);
  ExpectMapMode();
  EXPECT_FALSE(CityLife::InteractiveBehaviour::resumeTimeLine);
}

}  // namespace
