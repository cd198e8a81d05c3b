/*
 * Lists the registered StartValues objects, so that ResetForTests can run their resets.
 */
#include "base/startvalues.h"

namespace platform {

namespace {
std::vector<const StartValues*>& Lists() {
  // Built at first use, whichever module registers first.
  static std::vector<const StartValues*> lists;
  return lists;
}
}  // namespace

void StartValues::Register() const { Lists().push_back(this); }

void StartValues::Reset() const {
  for (const auto& reset : resets_) reset();
}

void ResetForTests() {
  for (const StartValues* list : Lists()) list->Reset();
}

}  // namespace platform
