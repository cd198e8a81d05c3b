// A grouped QtTest program: several test sources compiled as one unit, each test class still
// run in a process of its own. The unit includes this header before the sources, so that the
// QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN at the end of each source registers its
// class under the source's name (tst_buttons) instead of defining main(); the group's main
// (qtestgroupmain.cpp) runs the class its first argument names. A source stays a program of its
// own when it is built alone, so a test source is written exactly as a plain QtTest.
#pragma once

#include <QtTest>

namespace corvex::qtestgroup {

using Runner = int (*)(int argc, char* argv[]);

// Registers the class of the test source at `file` (its __FILE__); returns true.
bool Register(const char* file, Runner runner);

}  // namespace corvex::qtestgroup

#ifndef QTEST_MAIN_WRAPPER
#error "This Qt no longer starts its tests through QTEST_MAIN_WRAPPER: adapt qtestgroup.h"
#endif
#undef QTEST_MAIN_WRAPPER
// As Qt's own main, in a function the group's main calls for this class.
#define QTEST_MAIN_WRAPPER(TestObject, ...)                               \
  namespace {                                                             \
  int RunTestClass_##TestObject(int argc, char* argv[]) {                 \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();    \
    __VA_ARGS__                                                           \
    TestObject tc;                                                        \
    QTEST_SET_MAIN_SOURCE_PATH                                            \
    return QTest::qExec(&tc, argc, argv);                                 \
  }                                                                       \
  [[maybe_unused]] const bool registered_##TestObject =                   \
      corvex::qtestgroup::Register(__FILE__, &RunTestClass_##TestObject); \
  }
