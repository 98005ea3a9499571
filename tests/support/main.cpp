/*
 * Runs a single test between the set-up and the shutdown of the application, and fails it for
 * stray errors.
 */
#include <gtest/gtest.h>

#include "support/process.h"

namespace {

class Process : public testing::Environment {
  void SetUp() override {
    ASSERT_LE(testing::UnitTest::GetInstance()->test_to_run_count(), 1)
        << "Each test needs a process of its own: use ctest, or --gtest_filter with one test.";
    Testing::SetUpProcess();
  }

  void TearDown() override {
    Testing::TearDownProcess();
    // Asked after the shutdown, so that errors logged during it count too.
    EXPECT_EQ(Testing::UnexpectedErrors(), 0) << "An error was logged.";
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // GoogleTest takes ownership of the environment and deletes it.
  testing::AddGlobalTestEnvironment(new Process());
  return RUN_ALL_TESTS();
}
