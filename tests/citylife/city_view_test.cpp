// The sample's start screen and city view, played through real taps.
#include <gmock/gmock.h>

#include "citylife/workers/worker_fms.h"
#include "content/resources/assets_util.h"
#include "engine/lua/lua_env.h"
#include "engine/render/camera.h"
#include "framework/badges/red_point_mgr.h"
#include "framework/host/globals.h"
#include "support/content_support.h"
#include "support/input_support.h"

namespace {

using Client::FSM::WorkerFMS;
using Engine::GameObject;

constexpr int kTotalBadge = 1;

void Open(const std::string& view) {
  Framework::Globals::GetLuaEnv()->DoString("require('Switcher').Open('" + view + "')");
  Testing::Step(6);
}

// Aims slightly above the object's origin and goes through the main camera, so the object has to
// be in view when this is called.
void TapOn(const char* object) {
  const Engine::Vector3 place = GameObject::Find(object)->GetTransform().Position() + Engine::Vector3{0, 0.03f, 0};
  Testing::Tap(Engine::Camera::Main()->WorldToScreenPoint(place).XY());
}

// Counts over the whole scene, so the caller compares the numbers before and after a tap instead
// of expecting a fixed one.
int Builders() {
  return static_cast<int>(std::ranges::count_if(Engine::FindObjectsOfType(Engine::TypeOf<WorkerFMS>()), [](auto part) {
    return part.template As<WorkerFMS>()->m_crrWorkState == WorkerFMS::WorkerState::Building;
  }));
}

TEST(SampleViews, AnswerTapsAndGiveEverythingBack) {
  setenv("SAMPLE_VIEW", "start", 1);
  Testing::UseSampleContent();
  Testing::Make<Framework::Globals>();
  Testing::Step(6);
  TapOn("Timber");
  EXPECT_EQ(Framework::RedPointMgr::Instance()->GetNum(kTotalBadge), 250);
  // Counted while the start view is open, so each return to it must come back to exactly this
  // number. The second visit would show handles that pile up.
  const size_t handles = Tolvane::AssetsUtil::LiveHandleCount();

  for (int visit = 0; visit < 2; ++visit) {
    Open("city");
    const int before = Builders();
    TapOn("Smithy");
    EXPECT_EQ(Builders(), before + 1);
    // Looked up once while the fire burns; the reference is then watched until the object is
    // switched off, for at most 3600 frames.
    const auto fire = GameObject::Find("Fire(Clone)");
    EXPECT_TRUE(Testing::StepUntil([&] { return !fire->ActiveSelf(); }, 3600));
    Open("start");
    EXPECT_EQ(Tolvane::AssetsUtil::LiveHandleCount(), handles);
  }
}

}  // namespace
