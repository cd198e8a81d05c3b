#pragma once
// The failed saves that the tests of the kept files go through: a folder that refuses writes and
// a full disk, made with plistfiles::SaveFault, and the reason in words that the user reads.
#include <cerrno>

#include "plist/safefile.h"

namespace savefailures {

struct SaveFailure {
  plistfiles::SaveFault::Step step;
  int error;
  const char* reason;
};

inline const SaveFailure kSaveFailures[] = {
    {plistfiles::SaveFault::Step::Create, EACCES, "permission denied"},
    {plistfiles::SaveFault::Step::Write, ENOSPC, "no space left on the disk"},
};

}  // namespace savefailures
