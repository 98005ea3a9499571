/*
 * Plays short clips through the `LoadingVideo` component, driven from Lua, and checks the drawn
 * picture, the end callbacks and the log. The fixture writes the clips before its script preloads
 * them, and leaves `object`, `holder`, `ended`, `video` and `Play` as Lua globals that the later
 * scripts share. `Play` appends a clip's name to `ended` when its callback fires, so that list
 * shows which clips ran to their end and in what order. One further test reads the sound track
 * directly, without the fixture.
 */
#include <algorithm>

#include "engine/application/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/video/video_decoder.h"
#include "support/content_support.h"
#include "support/picture.h"
#include "support/test_support.h"

namespace {

using namespace Testing;
namespace Files = Engine::Files;

std::string SampleClip() { return Files::Read(SampleFolder() + "/Content/Video/intro.mp4").value(); }

/// The sample's clip, four seconds from night to day, under two names, and one that is cut off.
class LoadingVideo : public testing::Test {
 protected:
  void SetUp() override {
    UseSampleContent();
    const std::string folder = Engine::Application::ContentPath() + "/Video/";
    Files::Write(folder + "a.mp4", SampleClip());
    Files::Write(folder + "b.mp4", SampleClip());
    Files::Write(folder + "cut.mp4", SampleClip().substr(0, 5000));
    RunLua(R"(
      local Toolkit = Host.Engine.Toolkit
      local _, item = Host.Tolvane.AssetsUtil.LoadGameObject(1, "Assets/Arts/Media/LoadingVideo.prefab")
      object, holder, ended = item:GetGameObject(), Toolkit.Graph(), {}
      holder.width, holder.height = Toolkit.Stage.root.width, Toolkit.Stage.root.height
      Toolkit.Stage.root:AddChild(holder)
      video = object:GetComponent(typeof(Host.LoadingVideo))
      video:Preload({firstFrame = "intro", holder = holder, nameList = {"a", "b", "cut"}})
      function Play(name) video:Play(name, function() ended[#ended + 1] = name end) end)");
  }
};

TEST_F(LoadingVideo, ShowsTheStillPictureAndThenTheClip) {
  OpenWindow(64, 36);
  RunLua("holder.width, holder.height = 64, 36");
  Step();
  EXPECT_TRUE(Shows(DrawFrame(), 2, 35, {0.09f, 0.11f, 0.28f}, 0.05f)) << "the night sky";
  RunLua("Play('a')");
  // At half a second a frame, six steps reach second 3 of the four-second clip, so it shows the
  // day but has not ended; three more pass its end.
  Engine::Time::UseFixedStep(0.5);
  Step(6);
  EXPECT_TRUE(Shows(DrawFrame(), 2, 35, {0.33f, 0.6f, 0.87f}, 0.05f)) << "the day sky";
  RunLua("assert(#ended == 0 and not object.transform:Find('Camera').gameObject.activeSelf)");
  Step(3);
  RunLua("assert(#ended == 1)");
}

TEST_F(LoadingVideo, ALaterClipStopsTheEarlierButNotItself) {
  Engine::Time::UseFixedStep(0.5);
  for (const char* script : {"Play('a')", "Play('b')", "Play('b')"}) {
    RunLua(script);
    Step(3);
  }
  // Only one "b" may be in the list: the first clip was stopped without its callback, and asking
  // for the running clip again adds no second one.
  Step(10);
  RunLua("assert(table.concat(ended) == 'b' and object.transform:Find('Video3'))");
}

TEST_F(LoadingVideo, OfClipsAskedForInOneFrameOnlyTheLastPlaysOn) {
  Engine::Time::UseFixedStep(0.5);
  for (const char* script : {"Play('b'); Play('b')", "Play('b'); Play('a'); Play('b')"}) {
    // `ended` is emptied for each script, since the Lua state carries over. The twelve steps that
    // follow make six seconds, enough for the last clip to end.
    RunLua("ended = {}; Play('a')");
    Step(3);
    RunLua(script);
    Step(12);
    EXPECT_EQ(LuaError("assert(table.concat(ended) == 'b', table.concat(ended))"), "") << script;
  }
}

TEST_F(LoadingVideo, AClipThatCannotPlayNeverCallsBack) {
  const LogCapture log;
  RunLua("Play('unknown'); Play('cut')");
  Step(30);
  EXPECT_TRUE(log.Has("video no preload, name = unknown") && log.Has("cannot be opened"));
  RunLua("assert(#ended == 0 and object.transform:Find('Camera').gameObject.activeSelf)");
  EXPECT_NE(LuaError("video:Preload({holder = holder, nameList = {'a'}})"), "");
  EXPECT_NE(LuaError("video:Preload({holder = holder, nameList = {'../a'}})"), "");
}

TEST(VideoDecoder, ReadsTheSoundTrack) {
  const auto sound = Engine::VideoDecoder::ReadSound(SampleFolder() + "/Content/Video/intro.mp4");
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->Length(), 4, 0.1);
  EXPECT_GT(std::ranges::max(sound->Samples(), {}, &Engine::StereoSample::left).left, 0.1f);
}

}  // namespace
