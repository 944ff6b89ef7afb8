// The main of every test program: each test starts with every static field at its declared
// default, whatever the tests before it left there.

#include <gtest/gtest.h>

#include "engine/core/static_field.h"

namespace {

class StaticsReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& /*test*/) override { eng::resetStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StaticsReset);
  return RUN_ALL_TESTS();
}
