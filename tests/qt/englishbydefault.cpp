// Every QtTest program starts in English with the plain "C" formats ("," thousands, "." decimals,
// day/month/year), whatever language and formats the machine or the developer's account is set
// to: the program speaks the language its environment names, and the tests look for English texts
// and numbers in these formats. A test of another language or other formats sets its own, in its
// initMain() or for the program it starts, and the programs it starts inherit these.
#include <cstdlib>

namespace {

const bool inEnglish = [] {
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANGUAGE", "en", 1);
  return true;
}();

}  // namespace
