// A restless player goes through every view of the sample, again and again. Nothing may fail, and nothing may grow.
#include <cstdlib>
#include <random>

#include "content/resources/assets_util.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/game_support.h"
#include "support/input_support.h"
#include "support/picture.h"

namespace {

using Engine::Vector2;
using namespace Testing;

constexpr double kStep = 0.1;
constexpr double kPoolSweep = 31;  // Seconds in which the pool's timer is sure to have had its turn.

struct Census {
  size_t handles = Tolvane::AssetsUtil::LiveHandleCount();
  size_t objects = Engine::ObjectHandle::LiveCount();
  size_t gpu_objects = Engine::Graphics::GpuObjectCount();
  double lua_kib = Game().DoString("collectgarbage(); collectgarbage(); return collectgarbage('count')").As<double>();
  int lua_holds = Game()
                      .DoString(R"(
    local holds = 0 -- the values that native code keeps alive
    for key, value in pairs(debug.getregistry()) do
      if math.type(key) and type(value) ~= "number" then holds = holds + 1 end
    end
    return holds)")
                      .As<int>();
};

void ExpectNoGrowth(const Census& first, const Census& last) {
  constexpr double kCacheSwing = 100;  // KiB. The table of live objects halves and doubles by when it was last swept.
  EXPECT_EQ(last.handles, first.handles);
  EXPECT_EQ(last.objects, first.objects);
  EXPECT_EQ(last.lua_holds, first.lua_holds);
  EXPECT_LT(last.lua_kib, first.lua_kib + kCacheSwing);
}

class Soak : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SAMPLE_VIEW", "start", 1);
    Engine::Log::SetFilter(Engine::LogType::Warning);
    Engine::Time::UseFixedStep(kStep);
    UseSampleContent();
    const std::string clip = "/Video/intro.mp4";
    Engine::Files::Write(Engine::Application::ContentPath() + clip,
                         Engine::Files::Read(SampleFolder() + "/Content" + clip).value());
    OpenWindow(Engine::Screen::kFirstWidth / 8, Engine::Screen::kFirstHeight / 8);
    Make<Framework::Globals>();
    Step();
  }

  /// Ends at rest on the start screen. The player has the same whims in every round, so that the first one fills
  /// whatever is made on first use, such as shader programs.
  Census PlayRound(double seconds_per_view) {
    m_random.seed(1);
    for (const char* view : {"world", "troops", "effects", "city", "battle"}) {
      Open(view);
      for (const double end = Engine::Time::UnscaledNow() + seconds_per_view; Engine::Time::UnscaledNow() < end;)
        Fidget();
    }
    Open("start");
    Engine::Time::Advance(kPoolSweep);
    Step(10);
    return {};
  }

 private:
  static void Open(std::string_view view) {
    Game().DoString(fmt::format("require('Switcher').Open('{}')", view));
    Step(3);
  }

  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(m_random); }

  /// Anywhere below the switcher's bar, or in the row where the views keep their buttons.
  Vector2 Somewhere(bool among_buttons = false) {
    return Scale(Engine::Screen::Size(), {Between(0, 1), among_buttons ? 0.06f : Between(0, 0.88f)});
  }

  void Fidget() {
    const float roll = Between(0, 1);
    if (roll < 0.5f) {
      Tap(Somewhere(/*among_buttons=*/roll < 0.25f));
    } else if (roll < 0.75f) {
      const Vector2 from = Somewhere();
      const Vector2 to = Somewhere();
      Press(from);
      for (const float t : {0.3f, 0.6f, 1.0f}) Drag(Lerp(from, to, t));
      Lift(to);
    } else {
      Engine::Input::Submit({Engine::InputEvent::Kind::Wheel, 0, {0, Between(-6, 6)}});
    }
    Step(8);
  }

  std::mt19937 m_random;  // Its own, so that the player's whims do not follow the game's.
};

TEST_F(Soak, ASecondRoundLeavesWhatTheFirstDid) {
  const Census first = PlayRound(4);
  ExpectNoGrowth(first, PlayRound(4));
}

/// Too long for every run: `make soak`.
TEST_F(Soak, DISABLED_AnHourLeavesWhatTheFirstRoundDid) {
  constexpr double kHour = 3600;
  const Census first = PlayRound(60);
  Census last = first;
  while (Engine::Time::FrameCount() * kStep < kHour) {
    last = PlayRound(60);
    fmt::print("{:4.0f} s: {} handles, {} objects, {} GPU objects, {:.0f} KiB of Lua\n",
               Engine::Time::FrameCount() * kStep, last.handles, last.objects, last.gpu_objects, last.lua_kib);
    std::fflush(stdout);
  }
  ExpectNoGrowth(first, last);
  EXPECT_EQ(last.gpu_objects, first.gpu_objects);  // A short round does not yet meet every shader program.
}

}  // namespace
