/*
 * Checks how map icons are thinned out as they grow with their group's scale. An overlap test on
 * squares turned 45 degrees comes first, then a group that hides icons covered by more important
 * ones. The fixture makes a 10 by 10 group, and Add places an icon under it and runs a frame so
 * that it joins. ShownAt sets the scale and joins the names of the active children, so expected
 * strings follow the order of adding, not priority.
 */
#include "engine/render/sprite_renderer.h"
#include "support/test_support.h"
#include "worldmap/declutter/grid_collide_item.h"
#include "worldmap/declutter/grid_collide_mgr.h"

namespace WorldMap {
namespace {

using namespace Testing;
using Engine::Ref;
using Engine::Vector2;

// Turned unit squares side by side touch at a distance of 1.4142. At 1.4134 they already count as
// clear, so a corner must lie inside by a small margin. Identical squares and crossed long ones
// have no such corner either.
TEST(RotateSquar, OnlyACornerWellInsideOverlaps) {
  const RotateSquar unit;
  const float diagonal = 2 * 0.70721f;
  EXPECT_TRUE(unit.Overlaps(RotateSquar({diagonal - 0.01f, 0})));
  EXPECT_FALSE(unit.Overlaps(RotateSquar({diagonal - 0.001f, 0})));
  EXPECT_FALSE(unit.Overlaps(RotateSquar({0.8f, 0.8f}))) << "an unturned square would";
  EXPECT_FALSE(unit.Overlaps(unit));
  EXPECT_TRUE(RotateRect().Overlaps(RotateRect()));
  EXPECT_FALSE(RotateSquar({}, {9, 1}).Overlaps(RotateSquar({}, {1, 9})));
  EXPECT_TRUE(RotateSquar({}, {0.1f, 0.1f}).Overlaps(unit));
  EXPECT_TRUE(unit.Contains(unit));
}

class Declutter : public testing::Test {
 protected:
  Declutter() { group.SetSize(10, 10); }

  GridCollideItem& Add(const std::string& name, int priority, Vector2 place) {
    const auto object = Engine::GameObject::Create(name, group.GetTransform());
    object->GetTransform().SetLocalPosition(OnGround(place));
    Make<Engine::SpriteRenderer>("sprite", object->GetTransform());
    GridCollideItem& item = *object->AddComponent<GridCollideItem>();
    item.size = {1, 1};
    item.m_priority = priority;
    item.m_auto_registre = true;
    Step();
    return item;
  }

  std::string ShownAt(float scale, bool force = false) {
    group.SetScale(scale, force);
    std::string names;
    for (const Engine::Transform& child : group.GetTransform().Children()) {
      if (child.GetGameObject().ActiveSelf()) names += child.Name();
    }
    return names;
  }

  GridCollideMgr& group = *Make<GridCollideMgr>();
};

TEST_F(Declutter, TheHigherPriorityWinsAndTheHiddenReturnOnlyAsTheScaleShrinks) {
  Add("a", 3, {2, 0});
  GridCollideItem& b = Add("b", 5, {0, 0});
  Add("c", 1, {4.2f, 0});
  EXPECT_EQ(ShownAt(1), "abc");
  // At 1.8 the icons reach 1.8 * 1.414 = 2.55. So b hides a at distance 2, while c, 2.2 from a but
  // 4.2 from b, stays.
  EXPECT_EQ(ShownAt(1.8f), "bc") << "a hidden icon hides no other";

  // These moves clear every overlap, yet a stays hidden until the pass is forced, because the
  // scale has not shrunk.
  b.GetTransform().SetLocalPosition({-4, 0, 0});
  group.GetTransform().GetChild(2).SetLocalPosition({0, 0, 4});
  EXPECT_EQ(ShownAt(1.9f), "bc");
  EXPECT_EQ(ShownAt(1.9f), "bc");
  EXPECT_EQ(ShownAt(1.9f, true), "abc");
  EXPECT_EQ(AllocationsIn([&] { group.SetScale(1.5f, false); }), 0);
}

TEST_F(Declutter, OnlyTheMostImportantMayLeaveTheSquare) {
  Add("a", 100, {20, 0});
  Add("b", 99, {-20, 0});
  EXPECT_EQ(ShownAt(1), "a");
}

TEST_F(Declutter, TheFirstMemberSlidesHomeAndHidesWhatMustNotGrow) {
  GridCollideItem& first = Add("a", 2, {4, 0});
  GridCollideItem& second = Add("b", 1, {-4, 0});
  first.m_shift_pos = second.m_shift_pos = true;
  first.m_shift_pos_end_scale = 3;
  Engine::Vector3 told;
  first.OnShiftPos = [&](Engine::Vector3 position) { told = position; };
  const auto label = Engine::GameObject::Create();
  first.AddNotScaleObject(label);

  group.SetScale(2, false);
  EXPECT_EQ(told, (Engine::Vector3{2, 0, 0}));
  EXPECT_EQ(second.GetTransform().LocalPosition().x, -4);
  EXPECT_FALSE(label->ActiveSelf());
  group.SetScale(1, false);
  EXPECT_TRUE(label->ActiveSelf());

  group.SetTargetAlpha(0.25f);
  EXPECT_EQ(second.GetComponent<Engine::SpriteRenderer>(Engine::Search::AllChildren)->color.a, 0.25f);
  // The callback destroys its own item in the middle of the scale pass, which must still go on to
  // b.
  first.OnShiftPos = [&](Engine::Vector3) { DestroyImmediate(first.GetGameObject()); };
  EXPECT_EQ(ShownAt(0.5f), "b");
}

TEST_F(Declutter, AnIconThatWasParkedHiddenCanBeHiddenAgain) {
  GridCollideItem& item = Add("a", 0, {20, 0});
  // Priority 0 is hidden out here even when alone, so leaving the square depends on the priority's
  // value and not on rank.
  ASSERT_EQ(ShownAt(1), "");
  item.OnDespawn();
  item.GetGameObject().SetActive(true);
  item.OnSpawn();
  EXPECT_EQ(ShownAt(2), "a") << "it has left the group";
  // The item left the group while hidden. If that state were kept, the group would take it as
  // hidden already and leave it showing.
  group.Add(item);
  EXPECT_EQ(ShownAt(2), "");
}

}  // namespace
}  // namespace WorldMap
