// Every QtTest program starts in English with the plain "C" formats ("," thousands, "." decimals,
// day/month/year), whatever language and formats the machine or the developer's account is set
// to: the program speaks the language its environment names, and the tests look for English texts
// and numbers in these formats. A test of another language or other formats sets its own, in its
// initMain() or for the program it starts. A program that a test starts (a QtTest program started
// again as the program under test, say) inherits the test's settings and keeps those it was given.
#include <cstdlib>

namespace {

constexpr const char* kSet = "CORVEX_TESTS_LANGUAGE_SET";

const bool inEnglish = [] {
  if (std::getenv(kSet) != nullptr) return false;
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANGUAGE", "en", 1);
  setenv(kSet, "1", 1);
  return true;
}();

}  // namespace
