// Linked into every GoogleTest program: each test starts from the program's start-up values,
// as it would in a process of its own, so the tests of a program pass in any order.
#include <gtest/gtest.h>

#include "base/startvalues.h"

namespace {

class StartValuesBeforeEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { platform::ResetForTests(); }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartValuesBeforeEachTest);
  return true;
}();

}  // namespace
