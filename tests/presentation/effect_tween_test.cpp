/*
 * Builds small effect trees from JSON text, advances them by whole frames and compares the
 * transforms, materials and meshes that result. Progress comes from the clock in TweenBase, the
 * derived tweens turn it into a visible value, and TweenReset runs a whole tree of them as one
 * effect. Sixty frames make one second, which is where most expected numbers come from. Stop, Play
 * and a switch off and on of the object are repeated in many tests, because effects are reused and
 * must not carry anything over from an earlier run. Several tests count allocations, and do so
 * only after some warm-up frames.
 */
#include "content/resources/assets_util.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "presentation/tween/ballistic_effect.h"
#include "presentation/tween/random_emitter.h"
#include "presentation/tween/tween_atlas.h"
#include "presentation/tween/tween_bezier_multi.h"
#include "presentation/tween/tween_reset.h"
#include "presentation/tween/tween_sprite.h"
#include "presentation/tween/tween_weapon_trail_controller.h"
#include "support/content_support.h"

namespace Yelk {
namespace {

using namespace Engine;
using namespace Testing;

// Lies outside the progress range of 0 to 1, so a tween that has not updated yet can be told from
// one that stands at its start.
constexpr float kNever = -1;

// Makes the protected progress value readable. It keeps the last value, so the state at the moment
// of a pause can still be checked later.
class Probe : public TweenBase {
 public:
  float shown = kNever;

 protected:
  void TweenUpdate() override { shown = CalcProcess(); }
};

/// An object with those components and children.
GameObject& Make(const std::string& components, const std::string& children = "") {
  // Both arguments are pasted between brackets as they are, so they must be comma-separated JSON
  // objects, and an empty string gives an empty list. This function hides the Make template of the
  // Testing namespace, which is why that one is called with its full name below.
  return *Spawn(R"({"type": "Template", "components": [)" + components + R"(], "children": [)" + children + "]}");
}

// The result ends in a comma, so another component has to follow it. The material fields need a
// closing comma of their own too, because the shader entry comes right after them.
std::string Drawn(const std::string& material_fields = "") {
  return R"({"type": "MeshFilter"}, {"type": "MeshRenderer", "sharedMaterial": {"type": "Material", )" +
         material_fields + R"("shader": "Engine/Lit"}}, )";
}

// The result of Find is dereferenced without a check, so the name must belong to an existing
// child.
Transform& Child(const GameObject& root, std::string_view name) { return *root.GetTransform().Find(name); }

// Switches the object off and on, which sends its components through disable and enable just as a
// pool does with a returned effect.
void Reuse(GameObject& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

TEST(EffectTween, ClockTurnsIntoProgressByPlayType) {
  using enum PlayTypes;
  // After 75 frames 1.25 durations have passed: Loop shows 0.25, while PingPong is on its way back
  // at 1 - 0.25 = 0.75. Hold stays on 1 at its end and Once returns to 0, and both pause. With a
  // delay of 0.5 seconds, 20 frames are too few for a first update. A duration of zero must give 0
  // and no division by zero.
  const struct {
    PlayTypes style;
    float duration, delay;
    int frames;
    float shown;
    bool paused;
  } cases[] = {
      {Hold, 1, 0, 15, 0.25f, false},      {Hold, 1, 0.5f, 20, kNever, false}, {Hold, 1, 0, 90, 1, true},
      {Once, 1, 0, 90, 0, true},           {Loop, 1, 0, 75, 0.25f, false},     {PingPong, 1, 0, 75, 0.75f, false},
      {PingPong, 1, 0, 135, 0.25f, false}, {PingPong, 0, 0, 5, 0, false},      {Hold, 0, 0, 1, 0, true},
      {Hold, 0.05f, 6, 370, 1, true}};  // A delay of more than a hundred passes.
  for (const auto& test : cases) {
    Probe& probe = *Testing::Make<Probe>();
    probe._style = test.style;
    probe.duration = test.duration;
    probe.delay = test.delay;
    Step(test.frames);
    // The address difference is the index of the case and names it in a failure message. It needs
    // the loop variable to be a reference into the array.
    EXPECT_NEAR(probe.shown, test.shown, 1e-3f) << &test - cases;
    EXPECT_EQ(probe.isPause, test.paused) << &test - cases;
  }
}

TEST(EffectTween, JitterNeverAddsUpOverReplays) {
  for (const PlayTypes style : {PlayTypes::Hold, PlayTypes::Once}) {
    Probe& probe = *Testing::Make<Probe>();
    probe._style = style;
    probe.duration = 0.1f;
    for (int play = 0; play < 3; ++play) {
      // The two vectors are the ranges for random shifts of position and rotation. Each replay has
      // to start from the original pose, or the shifts would pile up.
      probe.Play({1, 0, 0}, {0, 30, 0});
      StepSeconds(0.15);
      EXPECT_NE(probe.GetTransform().Position().x, 0);
      probe.Stop();
      // Transforming a point that lies off the origin checks position and rotation in one step,
      // since a leftover turn around y would move it sideways.
      EXPECT_TRUE(Near(probe.GetTransform().TransformPoint({0, 0, 1}), {0, 0, 1}));
    }
  }
}

TEST(EffectTween, FinishCallbacksRunByNameAndOneShotsOnlyOnce) {
  // An entry names an object, a method, its arguments and whether it runs only once. Pause is not
  // a method of the object Other but of a component on it, so the lookup has to reach the
  // components too.
  GameObject& root = Make(R"({"type": "Yelk.TweenTransform", "duration": 0.1, "onFinished": [
      ["Each", "SetActive", [false]], ["Once", "SetActive", [false], true], ["Other", "Pause"]]})",
                          R"({"name": "Each"}, {"name": "Once"},
                             {"name": "Other", "components": [{"type": "Yelk.TweenReset"}]})");
  GameObject& each = Child(root, "Each").GetGameObject();
  GameObject& once = Child(root, "Once").GetGameObject();
  StepSeconds(0.15);
  EXPECT_FALSE(each.ActiveSelf() || once.ActiveSelf());
  EXPECT_TRUE(Child(root, "Other").GetComponent<TweenReset>()->isPause);

  // Both objects are shown again before the replay. Only the repeating callback hides its object a
  // second time, and the one-shot entry has been used up.
  each.SetActive(true);
  once.SetActive(true);
  root.GetComponent<TweenBase>()->Stop();
  root.GetComponent<TweenBase>()->Play({}, {});
  StepSeconds(0.15);
  EXPECT_FALSE(each.ActiveSelf());
  EXPECT_TRUE(once.ActiveSelf());
}

TEST(EffectTween, TransformsPathsAndConstraintsPlaceTheirObjects) {
  const GameObject& root = Make("", R"(
      {"name": "New", "position": [1, 0, 0], "scale": [2, 2, 2], "components": [
        {"type": "Yelk.TweenTransform", "_usePos": true, "_useScl": true, "_posEnd": [0, 2, 0]}]},
      {"name": "Old", "components": [
        {"type": "Yelk.TweenTransformOld", "_usePos": true, "_posStart": [4, 0, 0], "_posEnd": [8, 0, 0]}]},
      {"name": "Path", "position": [1, 0, 0], "components": [{"type": "Yelk.TweenBezier", "targetObj": "Rider"}]},
      {"name": "Rider", "position": [0, 9, 0]},
      {"name": "Shadow", "components": [{"type": "Yelk.TranformContraint", "target": "New", "useOffsetPos": true,
        "offsetPos": [0, 0, 1], "useOffsetScl": true, "offsetScl": [2, 1, 1]}]},
      {"name": "Sign", "components": [{"type": "Yelk.TweenBillboard", "lookTarget": "Old"}]})");
  // Half a second is half of each path. New adds half of its end offset to its own place, {1, 0,
  // 0} + {0, 1, 0}, while Old reads its values as absolute, halfway from 4 to 8. Shadow follows
  // New with an added offset and a multiplied scale: 1.5 * {2, 1, 1} = {3, 1.5, 1.5}. Sign faces
  // Old along x.
  Step(30);
  EXPECT_TRUE(Near(Child(root, "New").Position(), {1, 1, 0}));
  EXPECT_TRUE(Near(Child(root, "Old").Position(), {6, 0, 0}));
  EXPECT_TRUE(Near(Child(root, "Rider").Position(), {8.25f, 0, -1.875f}));
  EXPECT_TRUE(Near(Child(root, "Shadow").Position(), {1, 1, 1}));
  EXPECT_TRUE(Near(Child(root, "Shadow").LocalScale(), {3, 1.5f, 1.5f}));
  EXPECT_TRUE(Near(Child(root, "Sign").Forward(), {1, 0, 0}));

  // Stop puts New, Rider and Sign back into their first pose, but Old stays where it was at 6. The
  // transformed point shows that both the place and the scale of 2 have returned on New.
  for (const auto& tween : root.GetComponents<TweenBase>(Search::AllChildren)) tween->Stop();
  EXPECT_TRUE(Near(Child(root, "New").TransformPoint({0, 1, 0}), {1, 2, 0}));
  EXPECT_TRUE(Near(Child(root, "Old").Position(), {6, 0, 0}));
  EXPECT_TRUE(Near(Child(root, "Rider").Position(), {0, 9, 0}));
  EXPECT_TRUE(Near(Child(root, "Sign").Forward(), {0, 0, 1}));
}

TEST(EffectTween, SplineKeepsItsJointsThroughEdits) {
  TweenBezierMulti& spline = *Testing::Make<TweenBezierMulti>();
  // A spline without points has nothing to evaluate and throws.
  EXPECT_THROW(spline.GetPoint(0.5f), Error);
  spline.Reset();
  // Two curves share their middle joint, so they have seven points, and 0.5 falls exactly on joint
  // 3. Values above 1 are held at the last point.
  spline.AddCurve();
  EXPECT_TRUE(Near(spline.GetPoint(0.5f), {4, 0, 0}));
  EXPECT_TRUE(Near(spline.GetPoint(1.2f), {7, 0, 0}));
  EXPECT_TRUE(Near(spline.GetDirection(0.75f), {1, 0, 0}));

  // Moving a joint carries its handles along, so point 4 rises by the same 2 units.
  spline.SetControlPoint(3, {4, 2, 0});
  EXPECT_TRUE(Near(spline.points[4], {5, 2, 0}));
  // Points 3 and 4 belong to the same joint, so either index sets its mode. Point 4 stays in place
  // and point 2 is turned to face it across the joint. It keeps its length of sqrt(2), which gives
  // x = 4 - sqrt(2).
  spline.SetControlPointMode(4, BezierControlPointMode::Aligned);
  EXPECT_TRUE(Near(spline.points[2], {4 - std::sqrt(2.0f), 2, 0}));
  spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
  // Mirrored copies length as well as direction. Point 2 now lies 2 below the joint at {4, 2, 0},
  // so point 4 has to lie 2 above it.
  spline.SetControlPoint(2, {4, 0, 0});
  EXPECT_TRUE(Near(spline.points[4], {4, 4, 0}));

  // Removing an inner joint takes both of its handles with it, points 2 to 4, so the rest still
  // forms one whole curve. Modes are kept for each joint, hence 2.
  spline.RemoveCurve(3);
  EXPECT_EQ(spline.points, (std::vector<Vector3>{{1, 0, 0}, {2, 0, 1}, {6, 0, 0}, {7, 0, 0}}));
  EXPECT_EQ(spline.modes.size(), 2);
}

TEST(EffectTween, MaterialTweenWritesACopyOrABlockAndPutsTheValueBack) {
  const std::string tween = R"({"type": "Yelk.TweenMaterial", "propertyName": "_MainTex", "mPropertyType": "TexParam",
      "fromVector": [2, 2, 0, 0], "toVector": [2, 2, 4, 0]})";
  Renderer& plain = *Make(Drawn() + tween).GetComponent<Renderer>();
  Renderer& instanced = *Make(Drawn(R"("enableInstancing": true, )") + tween).GetComponent<Renderer>();
  // The measured frame is the fifteenth, so a quarter of the way from 0 to 4 gives an offset of 1.
  Step(14);
  EXPECT_EQ(AllocationsIn([] { Step(); }), 0);
  EXPECT_TRUE(plain.SharedMaterial()->Name().ends_with("(Instance)"));
  EXPECT_NEAR(plain.SharedMaterial()->GetVector("_MainTex_ST").z, 1, 1e-3f);
  // With instancing the value goes into the renderer's property block and the shared material
  // keeps its own. Without instancing the renderer gets a material copy to write to.
  EXPECT_EQ(instanced.SharedMaterial()->GetVector("_MainTex_ST"), (Vector4{1, 1, 0, 0}));
  EXPECT_NEAR(instanced.PropertyBlock().GetVector("_MainTex_ST").z, 1, 1e-3f);
  plain.GetComponent<TweenBase>()->Stop();
  // Stop writes the start value of the tween, {2, 2, 0, 0}, and not the {1, 1, 0, 0} of an
  // untouched material.
  EXPECT_EQ(plain.SharedMaterial()->GetVector("_MainTex_ST"), (Vector4{2, 2, 0, 0}));

  const LogCapture log;
  Make(Drawn() + R"({"type": "Yelk.TweenMaterial", "propertyName": "_None", "mPropertyType": "Float"})");
  EXPECT_TRUE(log.Has(") is not exist."));
}

TEST(EffectTween, FlipBookStepsAtItsOwnRateAndHoldsOnUselessSettings) {
  // One frame lasts 12 steps here. PingPong shows each end frame twice, a duration of 0.7 seconds
  // ends on frame 3, and random mode does not repeat the frame on show, so two frames alternate.
  // One frame, no frames or a negative rate hold the start frame.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {R"("_style": "Loop", "totalFrames": 8, "startIdx": 4)", {5, 6, 7, 0, 1, 2}},
      {R"("_style": "PingPong", "totalFrames": 3)", {1, 2, 2, 1, 0, 0}},
      {R"("duration": 0.7, "totalFrames": 8)", {1, 2, 3, 3, 3, 3}},
      {R"("_style": "Loop", "totalFrames": 2, "randomMode": true)", {1, 0, 1, 0, 1, 0}},
      {R"("totalFrames": 1, "randomMode": true)", {0, 0}},
      {R"("totalFrames": 8, "startIdx": 2, "fps": -5)", {2, 2}},
      {R"("totalFrames": 0)", {0, 0}}};
  for (const auto& [settings, frames] : cases) {
    auto& book = *Make(Drawn() + R"({"type": "Yelk.TweenSprite", "cols": 4, "rows": 2, )" + settings + "}")
                      .GetComponent<TweenSprite>();
    // This extra step puts each later check just after a frame change instead of right on its
    // edge, where rounding could decide the result.
    Step();
    for (const int frame : frames) {
      Step(12);
      // The grid is 4 by 2 and texture v grows upwards, so frames 0 to 3 of the top row have an
      // offset of 0.5. Frame 5 is column 1 of the lower row: {0.25, 0}.
      const Vector4 expected{0.25f, 0.5f, static_cast<float>(frame % 4) / 4, frame < 4 ? 0.5f : 0};
      EXPECT_EQ(book.material().GetVector("_MainTex_ST"), expected) << settings << " at " << frame;
    }
  }
  // A grid with zero columns must leave the tiling at one and must not divide by zero.
  const auto gridless =
      Make(Drawn() + R"({"type": "Yelk.TweenSprite", "cols": 0, "totalFrames": 8})").GetComponent<TweenSprite>();
  Step(15);
  EXPECT_EQ(gridless->material().GetTextureScale("_MainTex"), Engine::Vector2::One());
}

TEST(EffectTween, EveryKindOfTweenPlaysWithoutAllocating) {
  const GameObject& root = Make(R"({"type": "Yelk.TweenReset"})", R"(
      {"name": "Quad", "components": [)" + Drawn() + R"(
        {"type": "Yelk.TweenTransform", "_style": "PingPong", "_usePos": true, "_useScl": true, "_useRot": true,
         "_posEnd": [0, 1, 0], "_rotEnd": [0, 90, 0]},
        {"type": "Yelk.TweenTransformOld", "_style": "Loop", "_useScl": true},
        {"type": "Yelk.TweenMaterial", "_style": "Loop", "propertyName": "_Color", "mPropertyType": "Color"},
        {"type": "Yelk.TweenSprite", "_style": "Loop", "cols": 4, "rows": 2, "totalFrames": 8},
        {"type": "Yelk.TweenBillboard", "_style": "Loop"}]},
      {"name": "Path", "components": [{"type": "Yelk.TweenBezier", "_style": "Loop", "targetObj": "Quad"}]},
      {"name": "Spline", "components": [{"type": "Yelk.TweenBezierMulti", "_style": "Loop", "targetObj": "Quad",
        "points": [[0, 0, 0], [1, 0, 1], [2, 0, 1], [3, 0, 0]]}]})");
  // First-use allocations happen in these frames, so the count below covers steady playing only.
  // The last check shows that no tween had paused, since a paused one would pass the count without
  // doing any work.
  Step(5);
  EXPECT_EQ(AllocationsIn([] { Step(30); }), 0);
  for (const auto& tween : root.GetComponents<TweenBase>(Search::AllChildren)) EXPECT_FALSE(tween->isPause);
}

TEST(EffectTween, AtlasStartsOnTheSecondSpriteAndStopsOnTheLast) {
  const auto image = Make(R"({"type": "Engine.RectTransform"}, {"type": "Engine.Image"})").GetComponent<Image>();
  TweenAtlas& atlas = *image->GetGameObject().AddComponent<TweenAtlas>();
  atlas.AutoPlay = true;
  for (int i = 0; i < 3; ++i) atlas.SpriteFrames.push_back(std::make_shared<Sprite>());
  // After a quarter of a second the second sprite is on show already. A further second is more
  // than the list needs, and the last sprite stays.
  Step(15);
  EXPECT_EQ(image->sprite, atlas.SpriteFrames[1]);
  Step(60);
  EXPECT_EQ(image->sprite, atlas.SpriteFrames[2]);
}

TEST(EffectTween, LoopingWeaponTrailStaysShortAndComesBackAfterAStop) {
  GameObject& blade =
      Make(Drawn() + R"({"type": "Yelk.TweenWeaponTrailController", "_style": "Loop", "duration": 0.2})");
  auto& controller = *blade.GetComponent<TweenWeaponTrailController>();
  const Mesh& mesh = *blade.GetComponent<MeshFilter>()->GetMesh();
  // The blade moves before each step, because a blade at rest leaves no trail, as the first check
  // below shows.
  const auto swing = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      blade.GetTransform().Translate({1, 0, 0});
      Step();
    }
  };
  Step(5);
  EXPECT_EQ(mesh.VertexCount(), 0);
  swing(1);
  // One move gives two edges of two vertices, joined by two triangles. Vertex 3 is the upper end
  // of the older edge, in the blade's own space, so it lies one unit behind at -1.
  EXPECT_EQ(mesh.Triangles(), (std::vector{0, 1, 2, 2, 1, 3}));
  EXPECT_TRUE(Near(mesh.Vertices()[3], {-1, 0.5f, 0}));

  for (int play = 0; play < 2; ++play) {
    swing(300);
    EXPECT_EQ(controller.weaponTrail().time, 0.5f);
    // Half a second of trail is 30 edges of two vertices. The count must not grow with the length
    // of the swing, even though the tween loops. The second round checks that Stop, which empties
    // the mesh at once, does not keep a new Play from drawing.
    EXPECT_NEAR(mesh.VertexCount(), 60, 2);
    EXPECT_EQ(AllocationsIn([&] { swing(5); }), 0);
    controller.Stop();
    EXPECT_EQ(mesh.VertexCount(), 0);
    controller.Play({}, {});
  }
}

TEST(EffectTween, DelaysOpenAndCloseTheirComponentsAfterEachEnable) {
  GameObject& root =
      Make(R"({"type": "TrailRenderer"}, {"type": "Yelk.TrailRendererEx", "delayTime": 0.5, "duration": 1},
      {"type": "MeshRenderer"}, {"type": "Yelk.TweenDelay", "targetObject": ".:MeshRenderer", "delayTime": 1})");
  for (int use = 0; use < 2; ++use) {
    // The checks fall at about 0.42, 0.83, 1.25 and 1.67 seconds. The trail is open from 0.5 to
    // 1.5, and the mesh opens at 1 and stays open. The same table must hold again after Reuse, so
    // both delays have to restart on enable.
    for (const auto& [trail, mesh] : {std::pair{false, false}, {true, false}, {true, true}, {false, true}}) {
      Step(25);
      EXPECT_EQ(root.GetComponent<TrailRenderer>()->Enabled(), trail);
      EXPECT_EQ(root.GetComponent<MeshRenderer>()->Enabled(), mesh);
    }
    Reuse(root);
  }
}

TEST(EffectRoot, HidesEndsRearmsAndPausesItsParts) {
  GameObject& root = Make(R"({"type": "Yelk.TweenReset", "duration": 2, "offsetTime": 0.3, "effects": ["Rise"],
      "trailRenderers": ["Trail"], "hideList": [["Trail", 0.5]]})",
                          R"(
      {"name": "Rise", "components": [{"type": "Yelk.TweenTransform", "delay": 0.5, "_usePos": true, "_posEnd": [0, 1, 0]}]},
      {"name": "Trail", "components": [{"type": "TrailRenderer", "time": 3}]})");
  TrailRenderer& trail = *Child(root, "Trail").GetComponent<TrailRenderer>();
  // After one second Rise has moved for 0.5 seconds behind its delay, and Trail was hidden at 0.5.
  // The root hides itself after its duration of 2 seconds, which 122 frames just exceed.
  Step(60);
  EXPECT_NEAR(Child(root, "Rise").Position().y, 0.5f, 1e-3f);
  EXPECT_FALSE(trail.GetGameObject().ActiveSelf());
  Step(62);
  EXPECT_FALSE(root.ActiveSelf());

  root.SetActive(true);
  EXPECT_TRUE(trail.GetGameObject().ActiveSelf());
  // The replay starts 0.3 seconds in, so 0.3 + 0.3 - 0.5 puts Rise at 0.1. The pause must hold it
  // there for 200 frames, and the huge trail time keeps the trail from fading until Resume
  // restores 3.
  Step(18);
  root.GetComponent<TweenReset>()->Pause();
  Step(200);
  EXPECT_NEAR(Child(root, "Rise").Position().y, 0.1f, 1e-3f);
  EXPECT_GT(trail.time, 1e38f);
  root.GetComponent<TweenReset>()->Resume();
  EXPECT_EQ(trail.time, 3);

  // Losing a listed part must lead to a logged error on the next enable. The reference trail is
  // dead after this line.
  DestroyImmediate(trail);
  const LogCapture log;
  Reuse(root);
  EXPECT_TRUE(log.Has("[Tween Error] errorMsg = script:TweenReset, list:particleSystem, operation:Show"));
}

TEST(EffectRoot, EmitterReusesItsCopiesAndRefusesToCopyItself) {
  const GameObject& root = Make("", R"({"name": "Spark", "components": [{"type": "Yelk.TweenTransform"}]},
      {"name": "Burst", "components": [{"type": "Yelk.RandomEmitter", "targetObj": "Spark", "minNumber": 3,
       "maxNumber": 3, "rangePos": [1, 0, 0]}]})");
  RandomEmitter& emitter = *Child(root, "Burst").GetComponent<RandomEmitter>();
  // Three copies exist from the spawn on. Copies are added only when more are asked for, so 5
  // brings two new ones. Asking for 1 leaves five children with just one active.
  for (const auto& [count, made] : {std::pair{2, 3}, {5, 5}, {1, 5}}) {
    emitter.minNumber = emitter.maxNumber = count;
    Reuse(emitter.GetGameObject());
    EXPECT_EQ(emitter.GetTransform().ChildCount(), made);
    const auto shown = emitter.GetComponents<TweenBase>(Search::ActiveChildren);
    EXPECT_EQ(std::ssize(shown), count);
    for (const auto& copy : shown) EXPECT_TRUE(!copy->isStop && std::abs(copy->GetTransform().Position().x) <= 1);
  }

  const LogCapture log;
  // A template that contains the emitter would bring a new emitter with each copy, so it is
  // refused with a logged message.
  Make(R"({"type": "Yelk.TweenTransform"}, {"type": "Yelk.RandomEmitter", "targetObj": "."})");
  EXPECT_TRUE(log.Has("part of its own template"));
}

TEST(Projectile, FliesItsArchShowsTheHitAndFliesAgainFromThePool) {
  UseContent({{"Assets/Hit.prefab", R"({"type": "Template", "name": "Hit"})"},
              {"Assets/Arrow.prefab", R"({"type": "Template", "children": [{"name": "Shaft"}], "components": [
                 {"type": "ObjectPoolItem"}, {"type": "BallisticEffect", "targetObj": "Shaft", "ballisticType": "Bezier",
                  "height": 2, "hitEffect": "Assets/Hit.prefab", "hitEffectRadius": 3}]})"}});
  // The second pass flies at another depth, so a path or an end state left over from the first
  // flight would show.
  for (const float z : {0.0f, 7.0f}) {
    Tolvane::AssetsUtil::Handle item;
    Tolvane::AssetsUtil::LoadGameObject(0, "Assets/Arrow.prefab", &item);
    const GameObject& arrow = *item->GetGameObject();
    // A place left from earlier use must not matter, because BuildPath sets the start of the
    // flight.
    arrow.GetTransform().SetPosition({5, 5, 5});
    arrow.GetComponent<Client::Effect::BallisticEffect>()->BuildPath({0, 0, z}, {10, 0, z});
    Step(60);
    EXPECT_TRUE(Near(Child(arrow, "Shaft").Position(), {4.625f, 1.5f, z}));
    // The extra frames give the hit effect time to load after the landing.
    Step(62 + kLoadFrames);
    EXPECT_FALSE(arrow.ActiveSelf());
    const auto hit = GameObject::Find("Hit(Clone)");
    // The point one unit up comes out at 3, which shows that the radius is applied as the scale.
    // Destroying the hit below keeps Find from returning it again in the next pass.
    EXPECT_TRUE(Near(hit->GetTransform().TransformPoint({0, 1, 0}), {10, 3, z}));
    DestroyImmediate(hit);
  }
}

}  // namespace
}  // namespace Yelk
