// The city's figures, and the machines that drive them.
#include <gmock/gmock.h>

#include "citylife/figures/patrol_soldier.h"
#include "citylife/figures/people_fsm.h"
#include "citylife/workers/train_soldiers_fms.h"
#include "citylife/workers/worker_states.h"
#include "content/resources/assets_util.h"
#include "support/city_support.h"
#include "troops/animation/animation_base.h"

namespace {

using CityLife::People;
using CityLife::Points;
using Client::FSM::TrainSoldiersFMS;
using Client::FSM::WorkerFMS;
using Engine::Ref;
using Engine::Vector2;
using Testing::Near;
using Testing::Step;
using Testing::StepSeconds;
using Errand = WorkerFMS::WorkerState;
using enum CityLife::CitizenState;
using enum CityLife::Load;

// Counted in frames, at sixty to the second; it limits how long Reaches waits.
constexpr int kMinute = 3600;

WorkerFMS::Outline Cells(Points cells) { return std::make_shared<Points>(std::move(cells)); }
// Eight cells around a square building, corners and side middles, in the order in which one walks
// around it.
WorkerFMS::Outline Ring() { return Cells({{-2, 2}, {-2, 0}, {-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2}, {0, 2}}); }
WorkerFMS::Loads Loads(std::vector<CityLife::Load> loads) {
  return std::make_shared<std::vector<CityLife::Load>>(loads);
}

class City : public testing::Test {
 protected:
  // Without its state machine nothing but the test sets the figure's state. The component is
  // destroyed at once, so it does not get even one more step.
  Ref<People> LoneFigure() const {
    const auto figure = m_town.Figure("Worker");
    Engine::DestroyImmediate(figure->GetComponent<WorkerFMS>());
    return figure;
  }

  // The step after SetBorn lets the machine start up at that cell before the test gives it orders.
  Ref<WorkerFMS> WorkerAt(Vector2 cell) const {
    const auto worker = m_town.Hire();
    worker->SetBorn(cell);
    Step();
    return worker;
  }

  /// Steps until the figure is in that state, checking on the way that it keeps out of the building.
  bool Reaches(const People& figure, CityLife::CitizenState state) const {
    return Testing::StepUntil(
        [&] {
          // Taking the larger of the two axis distances makes the forbidden area a square around
          // (0.05, 0.05), reaching 0.14 to each side. It is checked on each step, so a path that
          // cuts through the building fails even if its end is right.
          const Vector2 fromMiddle = figure.GetTransform().Position().XZ() - Vector2{0.05f, 0.05f};
          EXPECT_GT(std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)), 0.14f);
          return figure.m_state == state;
        },
        kMinute);
  }

  // Joins the names of all icons that are shown: nothing gives an empty string, and two at once
  // give a joined name that matches no single load.
  static std::string LoadOf(const People& figure) {
    std::string shown;
    for (const auto& icon : figure.m_resource_icon) shown += icon->ActiveSelf() ? icon->Name() : "";
    return shown;
  }

  Testing::Town m_town;
};

TEST_F(City, AFigureWalksItsSegmentWithItsUnitAndLoad) {
  const auto figure = LoneFigure();
  figure->GetTransform().SetPosition({0, 3, 0});
  // The fourth argument is the speed: at 2 units a second, a quarter of a second leads from 1 to
  // 1.5. The segment gives only x and z, so the height of 3 set before has to survive.
  figure->SetState(CARRY, {1, 0}, {2, 0}, 2, STONE);
  Step(16);
  EXPECT_TRUE(Near(figure->GetTransform().Position(), {1.5f, 3, 0}));
  EXPECT_TRUE(Near(figure->m_resource_icon[2]->GetTransform().Position(), {1.53f, 3.088f, 0}));
  EXPECT_EQ(LoadOf(*figure), "stone");

  // Start and end coincide, so there is no direction to turn to and the figure must keep facing
  // along x.
  figure->SetState(IDLE, {1.5f, 0}, {1.5f, 0}, 0, NUM);
  Step(60);
  EXPECT_FALSE(figure->IsStop());
  EXPECT_TRUE(Near(figure->GetTransform().Forward(), {1, 0, 0}));

  const Testing::LogCapture log;
  // A speed of 0 is reported in the log, yet the figure still covers its half unit within 0.6
  // seconds, so it does not stay stuck.
  figure->SetState(RUN, {1.5f, 0}, {1.5f, 0.5f}, 0, NONE);
  EXPECT_EQ(log.Count("Square : invalid move_speed"), 2);
  StepSeconds(0.6);
  EXPECT_TRUE(figure->IsStop());
  const auto unit = figure->GetComponent<Troop::AnimationBase>(Engine::Search::AllChildren);
  EXPECT_TRUE(Near(unit->GetTransform().Position(), {1.5f, 3, 0.5f}));

  // With its unit switched off the figure shows no load, even when a new state names one.
  figure->SetUnitActive(false);
  figure->SetState(CARRY, {}, {}, 1, WOOD);
  EXPECT_EQ(LoadOf(*figure), "");
}

TEST_F(City, AFigureGivesItsUnitBackWithItself) {
  const size_t handles = Tolvane::AssetsUtil::LiveHandleCount();
  const auto figure = LoneFigure();
  // Death alone already releases the unit. The figure is finished after that, so a further state
  // throws and the handle count stays at its starting value. FadeOut has to release the unit too.
  figure->SetState(DEAD, {}, {}, 0, NONE);
  EXPECT_THROW(figure->SetState(IDLE, {}, {}, 0, NONE), Engine::Error);
  EXPECT_EQ(Tolvane::AssetsUtil::LiveHandleCount(), handles);
  m_town.Figure("Citizen")->FadeOut();
  EXPECT_EQ(Tolvane::AssetsUtil::LiveHandleCount(), handles);
}

TEST_F(City, ACitizenPausesAndPacesBackAndForth) {
  const auto figure = m_town.Figure("Citizen");
  figure->GetComponent<Client::PeopleFSM>()->Owner = figure;
  // The two points are 0.18 apart and a leg takes about two seconds, which is a pace of 0.09 a
  // second.
  figure->WorldPaths = {{1, 1}, {1, 1.18f}};
  StepSeconds(1.9);
  EXPECT_EQ(figure->m_state, IDLE);
  // Done during the first pause, so that the first leg starts exactly on the first point and its
  // duration can be measured.
  figure->GetTransform().SetPosition({1, 0, 1});
  for (const float end : {1.18f, 1.0f}) {
    ASSERT_TRUE(Reaches(*figure, MOVE));
    const double start = Engine::Time::Now();
    ASSERT_TRUE(Reaches(*figure, IDLE));
    EXPECT_NEAR(Engine::Time::Now() - start, 2, 0.1);
    EXPECT_TRUE(Near(figure->GetTransform().Position().XZ(), {1, end}));
  }
}

TEST_F(City, AWorkerWandersAndGivesUpABlockedDestination) {
  const auto worker = WorkerAt({5, 5});
  ASSERT_TRUE(Reaches(*worker->Owner, MOVE));
  EXPECT_EQ(worker->CrrMoveSpeed(), WorkerFMS::WalkSpeed);
  worker->CheckWaklAroundEndPoint();
  EXPECT_EQ(worker->m_crrWorkState, Errand::WalkAround);

  const Testing::LogCapture log;
  // A map of zeros blocks the ground under the worker's route, so the next check finds no way and
  // he falls back to the idle state.
  m_town.grid->SetFinderMap(std::make_shared<std::vector<int>>(21 * 21), 21, m_town.grid->GetTransform());
  worker->CheckWaklAroundEndPoint();
  EXPECT_TRUE(log.Has("0 重新寻路"));
  EXPECT_TRUE(worker->IsCurrentState<Client::WorkerIdeState>());
}

TEST_F(City, AWorkerCirclesABuildingOfAnySize) {
  const auto worker = WorkerAt({6, 0});
  // Coming from (6, 0) he should take the nearest cell of the ring, (2, 0), and face the building,
  // which lies towards negative x.
  worker->GoOnAroundBuild(Ring(), 7);
  ASSERT_TRUE(Reaches(*worker->Owner, BUILD));
  EXPECT_EQ(m_town.CellOf(*worker->Owner), (Vector2{2, 0}));
  EXPECT_TRUE(Near(worker->Owner->GetTransform().Forward(), {-1, 0, 0}));
  EXPECT_TRUE(worker->IsWorkForBuild(7));

  // With two cells, or just one, there is hardly anywhere to go next, yet he must keep alternating
  // between building and moving. A new outline may be given while he is still at work on the old
  // one.
  for (const auto& outline : {Ring(), Cells({{4, 4}, {4, 5}}), Cells({{4, 4}})}) {
    worker->GoOnAroundBuild(outline, 7);
    for (int leg = 0; leg < 4; ++leg) {
      ASSERT_TRUE(Reaches(*worker->Owner, BUILD));
      EXPECT_THAT(*outline, testing::Contains(m_town.CellOf(*worker->Owner)));
      ASSERT_TRUE(Reaches(*worker->Owner, MOVE));
    }
  }
  // An outline without cells is refused with an error instead of leaving him with no destination.
  EXPECT_THROW(worker->GoOnAroundBuild(Cells({}), 7), Engine::Error);
}

TEST_F(City, AScriptSendsAWorkerAroundAFireAndSeesHisState) {
  const auto worker = WorkerAt({6, 0});
  // The name is changed so that the script's Find meets this worker and no other object.
  worker->GetGameObject().SetName("Fireman");
  Testing::RunLua(R"(
    worker = Host.Engine.GameObject.Find("Fireman"):GetComponent(typeof(Host.Client.FSM.WorkerFMS))
    worker:GoOnAroundFireBuild({ Host.Engine.Vector2(4, 4), Host.Engine.Vector2(4, 5) }, 9)
    assert(worker:IsWorkForBuild(9) and worker.CurrentState.StateName == "WorkerPatrolState"))");
  ASSERT_TRUE(Reaches(*worker->Owner, BUILD));
  Testing::RunLua("assert(worker.CurrentState.StateName == 'WorkerBuildingState' and worker.NextState == nil)");
}

TEST_F(City, AWorkerCarriesHisLoadsInTurnAroundTheBuilding) {
  const auto worker = WorkerAt({-4, 0});
  // The cells lie on opposite sides of the building, so each trip leads around it and Reaches
  // checks the way. With two loads in turn, the first and third trips must match and the second
  // must differ; which load comes first is left open.
  worker->GoGetResToBuild(Cells({{-3, 0}}), Cells({{3, 0}}), 1, 2, Loads({WOOD, STONE}));
  std::vector<std::string> carried;
  for (int trip = 0; trip < 3; ++trip) {
    ASSERT_TRUE(Reaches(*worker->Owner, CARRY));
    carried.push_back(LoadOf(*worker->Owner));
    worker->GoGetResToBuild(nullptr, nullptr, 0, 0, nullptr);  // does not interrupt a delivery
    ASSERT_TRUE(Reaches(*worker->Owner, BUILD));
    EXPECT_EQ(m_town.CellOf(*worker->Owner), (Vector2{3, 0}));
  }
  EXPECT_NE(carried[0], carried[1]);
  EXPECT_EQ(carried[0], carried[2]);
  // The two numbers are asked for in the opposite order from the one in which GoGetResToBuild took
  // them.
  EXPECT_TRUE(worker->IsWorkFireBuildMove(2, 1));
}

TEST_F(City, AFirefighterReportsUntilHisCallbackGivesHimBack) {
  const auto worker = WorkerAt({4, 4});
  worker->index = 3;
  std::vector<CityLife::CitizenState> poses;
  // The id needs more than 32 bits and would arrive as 0 if it were cut short; the second number
  // is the worker's index. On the second report the callback gives the worker back from within his
  // own call, and no third report may follow in the rest of the thirty seconds.
  worker->GoGetWaterToFireBuild(Cells({{4, 3}}), Ring(), 1LL << 40, 2, Loads({BUCKET}),
                                [&](int64_t id, int64_t number) {
                                  EXPECT_EQ(std::pair(id, number), std::pair(int64_t{1} << 40, int64_t{3}));
                                  poses.push_back(worker->Owner->m_state);
                                  if (poses.size() == 2) worker->Owner->FadeOut();
                                });
  StepSeconds(30);
  EXPECT_THAT(poses, testing::ElementsAre(FIREFIGHTING, BUILD));
}

TEST_F(City, AWorkerRunsIndoorsUnlessThereIsNoWay) {
  const auto worker = WorkerAt({4, 4});
  // Cell (0, 0) is inside the building, so there is no way and he stays idle.
  worker->RunToCitizen({0, 0});
  EXPECT_EQ(worker->m_crrWorkState, Errand::IDLE);
  worker->RunToCitizen({4, 0});
  // An order that comes while he is already running does not redirect him: he still ends near the
  // first destination and is switched off there.
  worker->RunToCitizen({9, 9});
  StepSeconds(1.6);
  EXPECT_FALSE(worker->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Near(worker->GetTransform().Position().XZ(), {0.35f, 0.15f}));
}

TEST_F(City, ASoldierTakesHisPoseOnArrivalAndLeavesInTurn) {
  const auto soldier = m_town.Hire<TrainSoldiersFMS>("Soldier");
  const People& figure = *soldier->Owner;
  soldier->index = 5;
  // The second argument is an offset from the home position: a home at (3, 0) puts him in cell (4,
  // 0). The third is the direction he faces there, here towards negative z.
  soldier->WaitFor({-5, 0}, {1, 0}, {0, -1});
  Step();
  // A soldier does not take a worker's orders.
  EXPECT_THROW(soldier->GoOnAroundBuild(Ring(), 1), Engine::Error);

  soldier->FindNewHomePos({3, 0});
  // Given before he sets off, but the pose has to wait: he is seen moving first and fights only on
  // arrival.
  soldier->Train();
  Step(2);
  EXPECT_EQ(figure.m_state, MOVE);
  ASSERT_TRUE(Reaches(figure, FIGHT));
  EXPECT_EQ(m_town.CellOf(figure), (Vector2{4, 0}));
  EXPECT_TRUE(Near(figure.GetTransform().Forward(), {0, 0, -1}));

  // Unlike the first order, which set him off within two frames, this one finds him in his pose.
  // With index 5 he holds it for about a second, between the 0.9 and 1.1 checked here.
  soldier->FindNewHomePos({3, 6});
  StepSeconds(0.9);
  EXPECT_EQ(figure.m_state, FIGHT);
  StepSeconds(0.2);
  EXPECT_EQ(figure.m_state, MOVE);
}

TEST_F(City, ASoldierWhoIsGivenBackDoesNotSetOff) {
  const auto soldier = m_town.Hire<TrainSoldiersFMS>("Soldier");
  Step();  // with no slot yet he stands at infinity, which harms nothing
  soldier->WaitFor({5, 5}, {}, {});
  soldier->FindNewHomePos({5, 0});
  // The order to move is still pending at this point; fading out has to cancel it, or the next
  // steps would take him out of the idle state.
  soldier->Owner->FadeOut();
  Step(3);
  EXPECT_TRUE(soldier->IsCurrentState<Client::FSM::TrainState::TrainIdeState>());
}

TEST(PatrolSoldier, GroupsItsWaypoints) {
  Engine::Transform& parent = Engine::GameObject::Create()->GetTransform();
  parent.SetLocalPosition({100, 1, 7});
  const auto patrol = Testing::Make<CityLife::PatrolSoldier>("Patrol", parent);
  for (int number = 1; number <= 24; ++number) {
    // Checked with 0 to 23 waypoints: an incomplete set is refused, and only all 24 are accepted.
    EXPECT_THROW(patrol->GetSoldierPath(1), Engine::Error);
    patrol->m_seq_points.push_back(Engine::GameObject::Create());
    patrol->m_seq_points.back()->GetTransform().SetLocalPosition({static_cast<float>(number), 0, 0});
  }
  EXPECT_EQ(patrol->GetSoldierPos(3), Engine::Vector3());
  // Route 3 consists of waypoints 10 down to 7, moved by the parent's x and z: waypoint 10 gives
  // (110, 7).
  EXPECT_EQ(patrol->GetSoldierPath(3), (Points{{110, 7}, {109, 7}, {108, 7}, {107, 7}}));
  // Position 7 is waypoint 17 moved by the parent: 17 + 100 gives 117. Position 3 has no such
  // place and gives zeros.
  EXPECT_EQ(patrol->GetSoldierPos(7), (Engine::Vector3{117, 1, 7}));
  // A route number past the last one gives null, while a position number of 0 is an error.
  EXPECT_FALSE(patrol->GetSoldierPath(8));
  EXPECT_THROW(patrol->GetSoldierPos(0), Engine::Error);
}

}  // namespace
