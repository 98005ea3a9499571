/*
 * Places colliders, bodies and walkable surfaces by hand, lets time pass where movement matters,
 * and compares hits, positions and reported contacts with values worked out from the shapes.
 * MakeAt builds most of the objects. For triggers, MakeTrigger and MakeVisitor supply the two
 * sides, and a Recorder on the trigger writes down who came and went. Casts and surface queries
 * are often made with no step after a change, so they must see the scene as it stands at that
 * moment.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_body.h"
#include "engine/physics/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using Testing::Make;
using Testing::Near;
using Testing::Step;
using Testing::StepSeconds;

template <class T>
Ref<T> MakeAt(Vector3 position, Vector3 scale = Vector3::One()) {
  const Ref<T> made = Make<T>();
  made->GetTransform().SetPosition(position);
  made->GetTransform().SetLocalScale(scale);
  return made;
}

/// A square of side 2 on the ground, facing up.
std::shared_ptr<Mesh> Tile() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::vector<Vector3>{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
  // Both triangles run in the same direction round the square. The order matters because rays hit
  // a mesh only from its front.
  mesh->SetTriangles(std::vector{0, 1, 2, 0, 2, 3});
  return mesh;
}

// Writes "+name" for an entry and "-name" for an exit into one string, so a single comparison
// checks who, how often and in which order.
class Recorder : public Behaviour, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    heard += "+" + other.Name();
    // Switches off the trigger on its own object from within the callback, while the physics step
    // is still reporting contacts.
    if (once) GetComponent<Collider>()->SetEnabled(false);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { heard += "-" + other.Name(); }

  std::string heard;
  int stays = 0;
  bool once = false;
};

// Scaled to 4, the unit box reaches from -2 to 2 on each axis.
Ref<Recorder> MakeTrigger() {
  const auto volume = MakeAt<BoxCollider>({}, {4, 4, 4});
  volume->isTrigger = true;
  return volume->GetGameObject().AddComponent<Recorder>();
}

Transform& MakeVisitor(const std::string& name) {
  const auto visitor = MakeAt<CapsuleCollider>({});
  visitor->SetName(name);
  // The body makes the visitor count for triggers, which pass over bare colliders; being
  // kinematic, it stays where it is put and does not fall.
  visitor->GetGameObject().AddComponent<Rigidbody>()->isKinematic = true;
  return visitor->GetTransform();
}

TEST(Physics, RaysMeetEveryShapeWhereItStandsEvenFromAfar) {
  const auto mesh = MakeAt<MeshCollider>({3600, 1, 3630}, {3, 1, 3});
  mesh->sharedMesh = Tile();
  // Each collider is paired with the height of its top. The box is 4 high around 0, so 2. The
  // sphere grows by its largest scale, so 0.5 * 6 = 3, although its y scale is 1.
  const std::pair<Ref<Collider>, float> tops[] = {{MakeAt<BoxCollider>({3600, 0, 3600}, {1, 4, 1}), 2.0f},
                                                  {MakeAt<SphereCollider>({3600, 0, 3610}, {1, 1, 6}), 3.0f},
                                                  {MakeAt<CapsuleCollider>({3600, 0, 3620}), 1.0f},
                                                  {mesh, 1.0f}};
  for (const auto& [collider, top] : tops) {
    const Vector2 place = collider->WorldCenter().XZ();
    const auto hit = Physics::Raycast({OnGround(place, 5000), -Vector3::Up()});
    ASSERT_TRUE(hit) << top;
    EXPECT_EQ(hit->collider, collider);
    EXPECT_TRUE(Near(hit->point, OnGround(place, top), 0.005f));
    EXPECT_TRUE(Near(hit->normal, Vector3::Up(), 0.01f));
    // Floats near 5000 are about 0.0005 apart, so the tolerance leaves room for only a few
    // roundings.
    EXPECT_NEAR(hit->distance, 5000 - top, 0.005f);
  }
  EXPECT_FALSE(Physics::Raycast({{3600, -5, 3630}, Vector3::Up()})) << "the back of a mesh";
  EXPECT_FALSE(Physics::Raycast({{3600, 0, 3600}, Vector3::Up()})) << "from inside";
}

TEST(Physics, AFlatBoxAsWideAsTheMapIsHitExactly) {
  // The box has no height at all and covers 0 to 7200 both ways.
  MakeAt<BoxCollider>({3600, 0, 3600})->size = {7200, 0, 7200};
  for (const Vector3 target : {Vector3{10, 0, 10}, Vector3{3611, 0, 3590}, Vector3{7000, 0, 250}}) {
    const Vector3 eye = target + Vector3{20, 300, -300};
    // The direction is not of length 1, and the hit point must come out right all the same.
    const auto hit = Physics::Raycast({eye, target - eye});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(hit->point, target, 0.02f));
  }
}

TEST(Physics, CastsKeepToLengthAndLayersAndComeNearestFirst) {
  const auto far = MakeAt<BoxCollider>({0, 0, 9});
  const auto near = MakeAt<BoxCollider>({0, 0, 3});
  const auto ignored = MakeAt<BoxCollider>({0, 0, 6});
  ignored->GetGameObject().SetLayer(Layers::kIgnoreRaycast);
  const Ray ahead;

  const auto hits = Physics::RaycastAll(ahead, Physics::kUnlimited, Layers::kEverything);
  ASSERT_EQ(hits.size(), 3);
  // The boxes were made in the order 9, 3, 6, so this order has to come from distance.
  EXPECT_TRUE(hits[0].collider == near && hits[1].collider == ignored && hits[2].collider == far);
  EXPECT_EQ(Physics::RaycastAll(ahead).size(), 2);
  // The nearest face is at 3 - 0.5 = 2.5, just beyond 2.4.
  EXPECT_FALSE(Physics::Raycast(ahead, 2.4f));

  // The box now begins at x = 0.7, so a ray along x = 0 misses it while a sphere of radius 1 does
  // not.
  near->GetTransform().SetPosition({1.2f, 0, 3});
  EXPECT_EQ(Physics::Raycast(ahead)->collider, far);
  EXPECT_EQ(Physics::SphereCast(ahead, 1)->collider, near);
  near->GetGameObject().SetActive(false);
  // The far face is at 8.5, and the sphere's centre stops its radius of 1 short of it. The box at
  // 6 is passed over because of its layer.
  EXPECT_NEAR(Physics::SphereCast(ahead, 1)->distance, 7.5f, 0.01f);
  Testing::RunLua(R"(
    local Engine = Host.Engine
    local found, hit = Engine.Physics.Raycast(Engine.Ray(Engine.Vector3(0, 0, 0), Engine.Vector3(0, 0, 1)))
    assert(found and hit.transform.position.z == 9))");
}

TEST(Physics, NonFiniteNumbersHitNothingAndHarmNothing) {
  const float nan = std::nanf("");
  const auto box = MakeAt<BoxCollider>({0, 0, 3});
  const auto body = box->GetGameObject().AddComponent<Rigidbody>();
  EXPECT_FALSE(Physics::Raycast({{nan, 0, 0}, Vector3::Forward()}));
  // A direction of zero length leads nowhere and hits nothing.
  EXPECT_FALSE(Physics::Raycast({{}, {}}));
  EXPECT_FALSE(Physics::SphereCast({}, Mathf::kInfinity));

  body->AddForce({nan, 0, 0});
  body->mass = nan;
  Step(3);
  // Neither the force nor the mass may reach the position, since a NaN there would spread to
  // whatever is computed from it.
  EXPECT_TRUE(IsFinite(box->GetTransform().Position()));
  box->size.x = nan;
  box->GetTransform().SetPosition({0, Mathf::kInfinity, 3});
  Step(3);
  EXPECT_FALSE(Physics::Raycast({}));
}

TEST(Physics, ABodyFallsOntoTheFloorUnlessItIsFrozen) {
  MakeAt<BoxCollider>({0, -0.5f, 0}, {20, 1, 20});
  const auto crate = MakeAt<BoxCollider>({0, 3, 0});
  // Puts the object's origin at the bottom of the crate, so at rest on the floor, whose top is at
  // 0, its position is 0 as well.
  crate->center = {0, 0.5f, 0};
  const auto body = crate->GetGameObject().AddComponent<Rigidbody>();

  body->constraints = RigidbodyConstraints::FreezeAll;
  StepSeconds(0.5);
  EXPECT_EQ(crate->GetTransform().Position(), (Vector3{0, 3, 0}));

  body->constraints = RigidbodyConstraints::None;
  StepSeconds(0.5);
  // Half a second of free fall covers 9.81 * 0.5 * 0.5 / 2 = 9.81 / 8, about 1.23, so y is near
  // 1.77.
  EXPECT_NEAR(crate->GetTransform().Position().y, 3 - 9.81f / 8, 0.1f);
  StepSeconds(2);
  EXPECT_TRUE(Near(crate->GetTransform().Position(), {}, 0.05f));
}

TEST(Physics, TriggersReportBodiesAndNotScenery) {
  const auto trigger = MakeTrigger();
  // It stands inside the trigger but has no body, so it must not appear in what was heard.
  MakeAt<BoxCollider>({});
  Transform& hero = MakeVisitor("hero");
  StepSeconds(1);
  EXPECT_EQ(trigger->heard, "+hero");
  // At 50 physics steps a second the first brings the entry and the other 49 a stay.
  EXPECT_NEAR(trigger->stays, 49, 1);
  EXPECT_EQ(Testing::AllocationsIn([] { Step(10); }), 0);

  // The trigger ends at x = 2, so the capsule has left it as long as its radius is below 0.6.
  hero.SetPosition({2.6f, 0, 0});
  Step(2);
  EXPECT_EQ(trigger->heard, "+hero-hero");
}

TEST(Physics, ATriggerThatSwitchesItselfOffHearsNoMoreInThatStep) {
  const auto trigger = MakeTrigger();
  trigger->once = true;
  MakeVisitor("first");
  MakeVisitor("second");
  Step(5);
  // Both visitors are inside in the same step, but the second entry is dropped, and no exit
  // follows for the first.
  EXPECT_EQ(trigger->heard, "+first");
}

TEST(Physics, ACharacterSlidesAlongAThinWallButTeleportsPastIt) {
  MakeAt<BoxCollider>({0, -0.5f, 0}, {100, 1, 100});
  MakeAt<BoxCollider>({0, 2, 3}, {100, 4, 0.02f});
  Transform& hero = MakeAt<CharacterBody>({})->GetTransform();
  Step();
  for (int frame = 0; frame < 10; ++frame) {
    // Each move goes 1.5 towards a wall only 0.02 thick, so comparing end positions alone would
    // miss it. The face is at 2.99 and the character stops 0.5 before it, while x still gains 1 a
    // frame.
    hero.Translate({1, 0, 1.5f});
    Step();
  }
  EXPECT_TRUE(Near(hero.Position(), {10, 0, 2.49f}, 0.05f));

  // Setting the position, unlike Translate, is not held back by the wall. The five steps show that
  // nothing pulls the character back later.
  hero.SetPosition({10, 0, 9});
  Step(5);
  EXPECT_TRUE(Near(hero.Position(), {10, 0, 9}, 0.05f));
}

TEST(NavMesh, GivesTheNearestPointWithinReach) {
  const auto surface = MakeAt<NavMeshSurface>({10, 0, 0}, {2, 1, 2});
  surface->sharedMesh = Tile();
  EXPECT_TRUE(Near(*NavMesh::SamplePosition({10.5f, 0.7f, 1}, 1), {10.5f, 0, 1}));
  // The surface covers x from 8 to 12 and z from -2 to 2. Its corner is about 0.71 away and within
  // reach; the next point, at 13.5, is 1.5 from the edge.
  EXPECT_TRUE(Near(*NavMesh::SamplePosition({12.5f, 0, 2.5f}, 1), {12, 0, 2}));
  EXPECT_FALSE(NavMesh::SamplePosition({13.5f, 0, 0}, 1));
  surface->SetEnabled(false);
  EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 0}, 1));
}

}  // namespace
}  // namespace Engine
