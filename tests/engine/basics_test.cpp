/*
 * Covers the base, math and application helpers that the rest of the engine builds on, each test
 * standing alone. Most tests aim at the edges: empty or damaged input, values out of range, and
 * objects changed or destroyed while in use. The thread tests pass state through atomics or rely
 * on Join to order access, and tests of counts shared by the whole process compare with a value
 * taken at the start.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/application/application.h"
#include "engine/application/preferences.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/shared_text.h"
#include "engine/base/text.h"
#include "engine/base/vacancies.h"
#include "engine/base/worker_thread.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace Testing;

// Against an ordered set, through places far apart and close together, across the words of both levels.
TEST(Vacancies, GiveTheLowestFreePlaceFirst) {
  Vacancies vacancies;
  std::set<size_t> model;
  // A fixed seed repeats the same sequence on each run, so a failing round can be reached again.
  // The arithmetic wraps at 32 bits, and the shift drops the low bits, which vary least in such a
  // generator.
  uint32_t seed = 7;
  const auto next = [&seed](size_t range) {
    seed = seed * 1664525 + 1013904223;
    return (seed >> 8) % range;
  };
  for (int round = 0; round < 20'000; ++round) {
    const size_t range = round % 3 == 0 ? 200'000 : 5'000;
    // About two rounds in three add, so the set grows. A place may be drawn twice; the model
    // ignores the repeat, and the equal counts show that Vacancies must do so too.
    if (model.empty() || next(3) != 0) {
      const size_t place = next(range);
      vacancies.Add(place);
      model.insert(place);
    } else {
      ASSERT_EQ(vacancies.TakeLowest(), *model.begin());
      model.erase(model.begin());
    }
    ASSERT_EQ(vacancies.Count(), model.size());
  }
  // The ordered set is walked from its lowest place up, so the drain must give the same order.
  for (const size_t place : model) ASSERT_EQ(vacancies.TakeLowest(), place);
  EXPECT_TRUE(vacancies.Empty());
  // 4095 and 4096 lie on either side of 64 * 64, and the lowest place is added last.
  vacancies.Add(4095);
  vacancies.Add(4096);
  vacancies.Add(3);
  EXPECT_EQ(vacancies.TakeLowest(), 3U);
  EXPECT_EQ(vacancies.TakeLowest(), 4095U);
  EXPECT_EQ(vacancies.TakeLowest(), 4096U);
}

TEST(Text, FillsCompositeFormats) {
  // Some results differ from printf: 1.125 rounds its half away from zero to 1.13, -0.01 at one
  // digit loses its minus sign, and "#" leaves out a leading zero, giving ".26".
  const std::tuple<const char*, FormatArgument, const char*> cases[] = {
      {"{{{0}}}", true, "{True}"},
      {"{0}", 0.1f, "0.1"},
      {"{0:f2}", 1.125, "1.13"},
      {"{0:F0}", 999.5f, "1000"},
      {"{0:f4}", 3, "3.0000"},
      {"{0:f1}", -0.01, "0.0"},
      {"{0:##.##}", 12.5, "12.5"},
      {"{0:##.##}", 0.256, ".26"},
      {"{0:n0}", -1234567, "-1,234,567"},
      {"{0:d3}|{0,4}|{0,-3}|", 7, "007|   7|7  |"},
      {"{0:X2}", 10, "0A"},
      {"{0:f2}", NAN, "NaN"},
  };
  for (const auto& [format, value, text] : cases) EXPECT_EQ(Format(format, {value}), text) << format;
  // In turn: an index without an argument, a brace left open, a lone closing brace, an index that
  // is no number, and an unknown format letter.
  for (const char* broken : {"{1}", "{0", "}", "{x}", "{0:q}"}) EXPECT_NE(ErrorOf([&] { Format(broken, {1}); }), "");
}

TEST(Text, ParsesOnlyWholeTextsThatFit) {
  // White space around the number and a leading plus are accepted. Among the refused texts,
  // 2147483648 is one more than an int32_t can hold.
  EXPECT_EQ(TryParse<int32_t>(" +12\r\n"), 12);
  EXPECT_EQ(TryParse<float>("-1.5e1"), -15.0f);
  for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int32_t>(text)) << text;
  EXPECT_FALSE(TryParse<uint32_t>("-1"));
  EXPECT_FALSE(TryParse<double>("nan"));
}

TEST(SharedText, EqualTextsShareOneCopyUntilTheLastLetsGo) {
  // Other texts may already be alive in the process, so only the difference from this count is
  // compared.
  const size_t before = SharedText::Count();
  std::optional<SharedText> first(SharedText("archer(Clone)"));
  // Joined at run time, so the characters start out in separate storage and sharing must come from
  // comparing the content.
  SharedText second(std::string("archer") + "(Clone)");
  SharedText other("archer");
  EXPECT_EQ(&first->Text(), &second.Text());
  EXPECT_EQ(SharedText::Count(), before + 2);
  SharedText copy = second;
  // Two of the three holders of "archer(Clone)" let go, and copy alone must keep the text alive.
  second = other;
  first.reset();
  EXPECT_EQ(copy.Text(), "archer(Clone)");
  EXPECT_EQ(second.Text(), "archer");
  // The last holder goes, leaving only "archer" counted. The empty text adds nothing to the count.
  copy = SharedText();
  EXPECT_EQ(SharedText::Count(), before + 1);
  EXPECT_TRUE(SharedText("").empty());
  EXPECT_EQ(SharedText().Text(), "");
}

TEST(Math, RotationsAreLeftHandedAndReadBack) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), {1, 0, 0}));
  // Traced: z turns right to up, x turns up to forward, y turns forward to right, so the vector
  // comes back to where it began. Another order would end elsewhere.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right(), {1, 0, 0})) << "z, then x, then y";
  // At x = 90 the turns about y and z act about the same line, so many angles fit. Reading back
  // must settle on z = 0.
  for (const Vector3 angles : {Vector3{10, 200, 30}, {315, 0, 359}, {90, 40, 0}, {}}) {
    EXPECT_TRUE(Near(Quaternion::Euler(angles).EulerAngles(), angles, 0.01f));
  }
  // Straight up and straight down are included because there the view is parallel to the usual up
  // vector, which cannot fix the roll.
  for (const Vector3 direction : {Vector3{1, 2, -3}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}}) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(direction) * Vector3::Forward(), Normalized(direction)));
  }
  // Opposite vectors have no single plane to turn in; a quarter turn is expected to pass through
  // the right.
  EXPECT_TRUE(Near(RotateTowards(Vector3::Forward(), -Vector3::Forward(), Mathf::kPi / 2, 0), {1, 0, 0}));
}

TEST(Math, DegenerateCasesAreDefined) {
  EXPECT_EQ(Normalized(Vector3{}), Vector3{});
  EXPECT_EQ(Angle(Vector3{}, Vector3::Up()), 0);
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
  // A scale of zero has no inverse, and the result is expected to send any point to zero, not to
  // NaN.
  EXPECT_EQ(Matrix4::TRS({1, 2, 3}, {}, {}).Inverse().MultiplyPoint({4, 5, 6}), Vector3{});
  // A default plane has no normal, so no ray hits it.
  EXPECT_FALSE(Plane{}.Raycast(Ray({0, 1, 0}, Vector3::Forward())));
  EXPECT_FALSE(Plane{}.Raycast(Ray({0, 1, 0}, Vector3::Up())));
  // NaN becomes 0, values beyond the range stop at its ends, and 2.5 rounds to the even 2.
  EXPECT_THAT((std::vector{Mathf::ToInt(NAN), Mathf::ToInt(1e30f), Mathf::ToInt(-1e30), Mathf::RoundToInt(2.5f)}),
              ElementsAre(0, INT_MAX, INT_MIN, 2));
}

TEST(Math, CurvesFollowTheirTangents) {
  const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 2, 1);
  // Time 0.5 of 2 is t = 0.25, and 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.15625f);
  EXPECT_EQ(eased.Evaluate(-1), 0);
  EXPECT_EQ(eased.Evaluate(9), 1);
  // An infinite outgoing tangent makes a step: the value stays 3 until the next key is reached.
  EXPECT_EQ((AnimationCurve{{{0, 3, 0, INFINITY}, {1, 5}}}).Evaluate(0.9f), 3);
}

TEST(Random, RangesKeepToTheirEnds) {
  std::set<int> rising;
  std::set<int> falling;
  for (int i = 0; i < 200; ++i) {
    // The first bound can be drawn and the second cannot, whichever is larger: (4, 1) gives 4, 3
    // and 2. With 200 draws, missing one of three values is practically impossible.
    rising.insert(Random::Range(1, 4));
    falling.insert(Random::Range(4, 1));
  }
  EXPECT_THAT(rising, ElementsAre(1, 2, 3));
  EXPECT_THAT(falling, ElementsAre(2, 3, 4));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The width of this range does not fit in an int, so the computation must not overflow.
  EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(WorkerThread, KeepsAThreadForTheNextJobAndGivesJobsAtOnceAThreadEach) {
  // One job after another: the thread of the first serves the rest.
  std::set<std::thread::id> threads;
  const size_t before = WorkerThread::Threads();
  for (int i = 0; i < 20; ++i) {
    // The set needs no lock because Join ends each job before the next starts and before the set
    // is read.
    WorkerThread([&threads](const std::stop_token&) { threads.insert(std::this_thread::get_id()); }).Join();
  }
  EXPECT_LE(WorkerThread::Threads(), std::max<size_t>(before, 1));
  // If earlier tests left idle threads, the jobs may be spread over them, so a single thread is
  // certain only from none.
  if (before == 0) {
    EXPECT_EQ(threads.size(), 1U);
  }

  // Jobs that run at once, each waiting until all have started, do not wait for one another's thread.
  constexpr int kAtOnce = 10;
  std::atomic<int> started = 0;
  std::atomic<bool> met = true;
  std::vector<WorkerThread> jobs;
  for (int i = 0; i < kAtOnce; ++i) {
    // Adding to the vector may move running jobs, so a move must not disturb them.
    jobs.emplace_back([&](const std::stop_token&) {
      ++started;
      // If the jobs had to queue for one thread, the first would wait forever. The deadline turns
      // that into a failure, and clearing met releases the others too.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (started < kAtOnce) {
        if (std::chrono::steady_clock::now() > deadline) met = false;
        if (!met) return;
        std::this_thread::yield();
      }
    });
  }
  for (WorkerThread& job : jobs) job.Join();
  EXPECT_TRUE(met);
  EXPECT_FALSE(jobs.front().Joinable());
}

TEST(WorkerThread, AsksItsJobToStopAndWaitsForItWhenItGoes) {
  std::atomic<bool> returned = false;
  {
    const WorkerThread job([&returned](const std::stop_token& stop) {
      while (!stop.stop_requested()) std::this_thread::yield();
      // The delay gives a destructor that does not wait time to return first, which the check
      // after the block would notice.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      returned = true;
    });
  }
  EXPECT_TRUE(returned);

  WorkerThread replaced([&returned](const std::stop_token& stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    returned = false;
  });
  // Assigning over a running job must stop it and wait for it before going on; returned is false
  // only once the old job has finished.
  replaced = WorkerThread([](const std::stop_token&) {});
  EXPECT_FALSE(returned);
  replaced.Join();
  replaced.Join();  // nothing left to wait for
}

TEST(Event, MayChangeOrEndWhileItFires) {
  // Two rounds are traced by letter. The first gives "ab", since listeners added while firing wait
  // for the next round. In the second, "b" runs, the event is destroyed, and the "c" listener
  // still runs: "abbc".
  auto event = std::make_unique<Event<void()>>();
  std::string calls;
  Callback<void()> once = [&] {
    calls += "a";
    // Empties the variable and removes the listener while it is running. The lines below still use
    // its captures, so the event must keep the callable alive until it returns.
    event->Remove(std::exchange(once, nullptr));
    event->Add([&] { event.reset(); });
    event->Add([&] { calls += "c"; });
  };
  event->Add(once);
  event->Add([&] { calls += "b"; });
  (*event)();
  (*event)();
  EXPECT_EQ(calls, "abbc");
}

TEST(Log, FiltersAndNeverReentersAListener) {
  const LogCapture log;
  // This listener fails on every message. The capture must still hold one entry, so the failure is
  // not logged in turn.
  Log::AddListener([](const std::string&, const std::string&, LogType) { throw Error("the listener failed"); });
  Log::SetFilter(LogType::Error);
  Log::Warning("filtered");
  // The text is split where the trace begins: what comes before it is the message, the rest the
  // stack trace.
  Log::Exception(Error("boom\nstack traceback:\n\there"));
  ASSERT_EQ(log.entries.size(), 1);
  EXPECT_EQ(log.entries[0].message, "boom");
  EXPECT_EQ(log.entries[0].stack_trace, "stack traceback:\n\there");
}

TEST(Preferences, ReplaceADamagedFileAtTheEndOfTheFrame) {
  const std::string path = Application::PersistentDataPath() + "/preferences.json";
  // The JSON breaks off in the middle of a key, so nothing of it counts, not even the complete
  // first entry.
  Files::Write(path, R"({"versionA": 1, "versi)");
  EXPECT_FALSE(Preferences::HasKey("versionA"));
  Preferences::SetInt("versionA", 2);
  Preferences::SetFloat("score", 3);
  // A float is not read as an int; the default comes back.
  EXPECT_EQ(Preferences::GetInt("score", -1), -1);
  Step();
  // The float is written as 3.0, with its decimal point, which keeps it apart from an int in the
  // file.
  EXPECT_THAT(Files::Read(path).value(), testing::AllOf(HasSubstr("\"versionA\": 2"), HasSubstr("\"score\": 3.0")));
}

}  // namespace
}  // namespace Engine
