// The main of every test program: each test starts with every static field at its declared
// default and an empty log, whatever the tests before it left there.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/static_field.h"

namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& /*test*/) override {
    eng::resetStatics();
    eng::clearLog();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
