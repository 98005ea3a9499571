// The sample's battle view, played with the stick, the keys and taps.
#include "citylife/bridges/interactive_clip.h"
#include "engine/application/application.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "support/game_support.h"
#include "support/input_support.h"
#include "support/picture.h"
#include "worldmap/camera/world_camera.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using namespace Testing;

// The two rates differ on purpose, so that the target frame rate alone tells whether the map or
// the battle is in charge.
constexpr int kMapFrameRate = 50;
constexpr int kCloseUpFrameRate = 30;

/// Runs a chunk that may use `Player` and `Route`, for as many frames as it takes.
void Play(const std::string& moves) {
  // The moves become a coroutine that is resumed once per frame and gives true only when they have
  // run out. The loop has no frame limit of its own, so the moves must come to an end.
  Game().DoString("playing = coroutine.wrap(function() " + moves + " return true end)");
  while (!Game().DoString("return playing() == true").As<bool>()) Step();
}

// Both lookups are used without a check, so call this only while the battle is loaded and with a
// path that exists.
Engine::GameObject& Part(const std::string& path) {
  return Engine::GameObject::Find("Gorge(Clone)")->GetTransform().Find(path)->GetGameObject();
}

class BattleView : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SAMPLE_VIEW", "start", 1);
    Engine::Log::SetFilter(Engine::LogType::Warning);
    // One step lasts a thirtieth of a second, so 20 * kCloseUpFrameRate steps further down are
    // twenty seconds.
    Engine::Time::UseFixedStep(1.0 / kCloseUpFrameRate);
    UseSampleContent();
    Make<Framework::Globals>();
    Step(6);
    Game().DoString(fmt::format("Player, Route = dofile('{}/tests/support/player.lua')", SourceFolder()));
    // The rate and the pipeline are noted before the battle opens, because ExpectMapMode compares
    // against them after it closes.
    Engine::Application::SetTargetFrameRate(kMapFrameRate);
    mapPipeline = Engine::Graphics::Pipeline();
    Play("Player.TapButton('Battle')");
    AwaitKnight();
  }

  // Looks the knight up again after each start, so that the reference never stays with the battle
  // that "Again" has replaced.
  void AwaitKnight() {
    Play("Player.AwaitText('Follow the road to the gate')");
    knight = Part("Party/Knight").GetTransform();
  }

  // A false `knight` means that his object is gone, so this holds only once the battle has been
  // torn down.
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
  // A touch this close to the stick's middle must not turn him, even after fifteen frames.
  EXPECT_TRUE(Near(knight->Forward(), Vector3::Forward()));
  Drag(stickPushedUp);
  Play("Player.AwaitText('Greymist Gorge')");
  Play("Player.AwaitText('A ward bars the broken bridge')");
  // The stick stays pushed for two more seconds, so the position below shows where the ward holds
  // him and not where he happened to be.
  Step(60);
  Lift(stickPushedUp);
  EXPECT_TRUE(Near(knight->Position(), {0, 0, 15.65f}, 0.1f));
  EXPECT_TRUE(Part("Ward/Touch").ActiveSelf());

  Play("Route.TurnBackFromTheBridge()");
  Play("Route.TakeTheFerry()");
  EXPECT_NEAR(knight->Position().z, 24.4f, 0.3f);
  EXPECT_EQ(knight->Parent()->Name(), "Party");
  Play("Route.GoAshore()");
  Step(20 * kCloseUpFrameRate);
  EXPECT_TRUE(Part("Cutscene").ActiveSelf()) << "it waits for the answer";
  Play("Route.PickTheFight()");
  Play("Route.Win()");

  // A negative dot product means that the camera has turned by more than 90 degrees.
  const Vector3 heading = Part("Cameras/Main").GetTransform().Forward();
  Press({200, 300});
  Drag({920, 300});
  Lift({920, 300});
  EXPECT_LT(Dot(Part("Cameras/Main").GetTransform().Forward(), heading), 0) << "a drag looks around";

  Play("Player.TapButton('Return to the map')");
  Step(30);
  ExpectMapMode();
  EXPECT_TRUE(Client::WorldCamera::Existing());
}

TEST_F(BattleView, CanBeLostTriedAgainAndLeftInMidParley) {
  Play("Route.HurryToTheParley()");
  Play("Route.PickTheFight()");
  Play("Player.AwaitText('Defeat')");
  Play("Player.TapButton('Again')");
  AwaitKnight();
  Play("Route.HurryToTheParley()");

  OpenWindow(Engine::Screen::kFirstWidth, Engine::Screen::kFirstHeight);
  Step();  // The scene's shaders are compiled when they are first drawn.
  Play("Player.TapButton('Start')");
  Step(3);
  ExpectMapMode();
  // The callback is static and would outlive the battle, so leaving while the parley still waits
  // has to clear it.
  EXPECT_FALSE(CityLife::InteractiveBehaviour::resumeTimeLine);
}

}  // namespace
