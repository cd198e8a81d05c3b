// What a start decides that finds the settings' lock held, run in virtual time: the start looks
// every 50 ms, as its loop does, at a lock and sockets that each row describes, asks the sockets the
// decision names (an answer comes at once; a socket that never answers holds the start until its
// whole wait of 10 s is over) and ends as the decision says, at a time to the millisecond. The
// times are the ones docs/FILES.md gives: a lock that names no socket is told at once, an empty one
// after a second (within two seconds in all), a record's socket that refuses after two seconds, a
// holder that does not answer after the whole wait.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "prefs/lockclaim.h"

namespace {

using MPreferences::ClaimStep;
using MPreferences::SocketAnswer;
using MPreferences::SocketName;
using Reading = MPreferences::SettingsLock::Reading;
using Why = MPreferences::SettingsLock::Why;
using Do = ClaimStep::Do;

constexpr std::int64_t kClaimWaitMs = 10000;
constexpr std::int64_t kClaimRoundMs = 50;
const std::string kClaimUsual = "/run/user/1000/corvex-0123456789abcdef.socket";
const std::string kClaimRecorded = "/run/user/1000/elsewhere/corvex-0123456789abcdef.socket";

// A socket as a row describes it: what lies under its name and how it answers (from `fromMs` on,
// `later` instead).
struct ClaimSocket {
  SocketName name = SocketName::Nothing;
  SocketAnswer answer = SocketAnswer::Refused;
  int error = ENOENT;
  std::optional<std::int64_t> fromMs = std::nullopt;
  SocketAnswer later = SocketAnswer::Answered;
};
const ClaimSocket kClaimNoSocket{};
const ClaimSocket kClaimAnswers{SocketName::Socket, SocketAnswer::Answered, 0};
const ClaimSocket kClaimStopped{SocketName::Socket, SocketAnswer::NoAnswer, 0};
const ClaimSocket kClaimClosed{SocketName::Socket, SocketAnswer::Refused, ECONNREFUSED};
const ClaimSocket kClaimGone{SocketName::Nothing, SocketAnswer::Refused, ENOENT};
const ClaimSocket kClaimForeign{SocketName::Socket, SocketAnswer::Other, 0};

// The lock's bytes as a start reads them, from `fromMs` on `later` instead.
struct ClaimLock {
  Reading reading;
  std::optional<std::int64_t> fromMs = std::nullopt;
  Reading later = {};
};
const Reading kClaimEmpty{};
const Reading kClaimNoRecord{Reading::What::NoRecord, {}};
const Reading kClaimRecord{Reading::What::Address, kClaimRecorded};
const Reading kClaimUsualRecord{Reading::What::Address, kClaimUsual};

struct ClaimEnded {
  Do what = Do::Wait;
  std::int64_t atMs = -1;
  Why why = Why::SystemError;
  int error = 0;
  std::map<std::string, int> asked;
};

// The claim against the lock and the two sockets, round by round, until it ends (at most 30 s).
ClaimEnded RunClaim(const ClaimLock& lock, const ClaimSocket& recorded, const ClaimSocket& usual) {
  ClaimEnded ended;
  MPreferences::ClaimMemory memory;
  for (std::int64_t at = 0; at <= 3 * kClaimWaitMs;) {
    MPreferences::ClaimRound round;
    round.atMs = at;
    round.reading = lock.fromMs && at >= *lock.fromMs ? lock.later : lock.reading;
    round.recorded = round.reading.address == kClaimUsual ? usual.name : recorded.name;
    round.usual = kClaimUsual;
    round.usualIsSocket = usual.name == SocketName::Socket;
    for (;;) {
      const ClaimStep step = MPreferences::DecideClaim(round, memory, kClaimWaitMs);
      if (step.what == Do::Ask) {
        const ClaimSocket& s = step.socket == kClaimUsual ? usual : recorded;
        const SocketAnswer answer = s.fromMs && at >= *s.fromMs ? s.later : s.answer;
        ++ended.asked[step.socket];
        // A socket that does not answer holds the start for the whole wait.
        if (answer == SocketAnswer::NoAnswer) at = std::max(at, kClaimWaitMs);
        round.asked.push_back({step.socket, answer, answer == SocketAnswer::Refused ? s.error : 0, at});
        continue;
      }
      if (step.what == Do::Wait) {
        memory = step.memory;
        break;
      }
      ended.what = step.what;
      ended.atMs = at;
      ended.why = step.why;
      ended.error = step.error;
      if (step.what == Do::Unreachable) {
        EXPECT_EQ(step.socket, round.reading.address);
      }
      return ended;
    }
    at += kClaimRoundMs;
  }
  return ended;
}

const char* ClaimNamed(Do what) {
  switch (what) {
    case Do::Ask: return "ask";
    case Do::Wait: return "still waiting";
    case Do::OtherRunning: return "the holder came to the front";
    case Do::NotAnswering: return "the holder does not answer";
    case Do::Unreachable: return "the holder cannot be asked there";
    case Do::OutOfReach: return "the holder is out of reach";
  }
  return "?";
}

TEST(LockClaim, EndsAsTheLockAndTheSocketsSayAtItsTime) {
  const struct {
    const char* what;
    ClaimLock lock;
    ClaimSocket recorded;
    ClaimSocket usual;
    Do ends;
    std::int64_t atMs;
    Why why = Why::SystemError;
    int error = 0;
  } cases[] = {
      // A record.
      {"a record whose socket answers", {kClaimRecord}, kClaimAnswers, kClaimNoSocket, Do::OtherRunning, 0},
      {"a record of the usual name, which answers",
       {kClaimUsualRecord},
       kClaimNoSocket,
       kClaimAnswers,
       Do::OtherRunning,
       0},
      {"a record whose socket is gone",
       {kClaimRecord},
       kClaimGone,
       kClaimNoSocket,
       Do::Unreachable,
       2000,
       Why::SystemError,
       ENOENT},
      {"a record whose socket refuses",
       {kClaimRecord},
       kClaimClosed,
       kClaimNoSocket,
       Do::Unreachable,
       2000,
       Why::SystemError,
       ECONNREFUSED},
      {"a record whose socket is gone, the usual name answers",
       {kClaimRecord},
       kClaimGone,
       kClaimAnswers,
       Do::OtherRunning,
       2000},
      {"a record whose socket refuses for a while, then answers",
       {kClaimRecord},
       {SocketName::Socket, SocketAnswer::Refused, ECONNREFUSED, 1950},
       kClaimNoSocket,
       Do::OtherRunning,
       1950},
      {"a record where another program answers",
       {kClaimRecord},
       kClaimForeign,
       kClaimNoSocket,
       Do::Unreachable,
       2000,
       Why::AnotherProgram},
      {"a record under which lies something other than a socket",
       {kClaimRecord},
       {SocketName::NotASocket},
       kClaimNoSocket,
       Do::Unreachable,
       0,
       Why::NotASocket},
      {"a record too long for a socket's name",
       {kClaimRecord},
       {SocketName::TooLong},
       kClaimNoSocket,
       Do::Unreachable,
       0,
       Why::SystemError,
       ENAMETOOLONG},
      {"a record whose socket does not answer (a holder stopped)",
       {kClaimRecord},
       kClaimStopped,
       kClaimNoSocket,
       Do::NotAnswering,
       kClaimWaitMs},
      {"a record whose socket does not answer, the usual name answers",
       {kClaimRecord},
       kClaimStopped,
       kClaimAnswers,
       Do::NotAnswering,
       kClaimWaitMs},
      // Nothing recorded yet.
      {"an empty lock, nothing at the usual name", {kClaimEmpty}, kClaimNoSocket, kClaimNoSocket, Do::OutOfReach, 1000},
      {"an empty lock, the usual name answers", {kClaimEmpty}, kClaimNoSocket, kClaimAnswers, Do::OtherRunning, 0},
      {"an empty lock, a stopped program at the usual name",
       {kClaimEmpty},
       kClaimNoSocket,
       kClaimStopped,
       Do::NotAnswering,
       kClaimWaitMs},
      {"an empty lock, something else than a socket at the usual name",
       {kClaimEmpty},
       kClaimNoSocket,
       {SocketName::NotASocket},
       Do::OutOfReach,
       1000},
      {"an empty lock until its holder records 30 ms later",
       {kClaimEmpty, 30, kClaimRecord},
       kClaimAnswers,
       kClaimNoSocket,
       Do::OtherRunning,
       50},
      {"an empty lock until its holder records 990 ms later",
       {kClaimEmpty, 990, kClaimRecord},
       kClaimAnswers,
       kClaimNoSocket,
       Do::OtherRunning,
       1000},
      {"bytes that are no record until an empty lock",
       {kClaimNoRecord, 20, kClaimEmpty},
       kClaimNoSocket,
       kClaimNoSocket,
       Do::OutOfReach,
       1050},
      // Bytes that are no record.
      {"bytes that are no record, nothing at the usual name",
       {kClaimNoRecord},
       kClaimNoSocket,
       kClaimNoSocket,
       Do::OutOfReach,
       50},
      {"bytes that are no record, the usual name answers",
       {kClaimNoRecord},
       kClaimNoSocket,
       kClaimAnswers,
       Do::OtherRunning,
       0},
      {"bytes that are no record, a stopped program at the usual name",
       {kClaimNoRecord},
       kClaimNoSocket,
       kClaimStopped,
       Do::NotAnswering,
       kClaimWaitMs},
      {"bytes that are no record until a record",
       {kClaimNoRecord, 30, kClaimRecord},
       kClaimAnswers,
       kClaimNoSocket,
       Do::OtherRunning,
       50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ClaimEnded ended = RunClaim(c.lock, c.recorded, c.usual);
    EXPECT_EQ(ClaimNamed(ended.what), std::string(ClaimNamed(c.ends)));
    EXPECT_EQ(ended.atMs, c.atMs) << "ms after the claim began";
    if (c.ends == Do::Unreachable) {
      EXPECT_EQ(ended.why, c.why);
      EXPECT_EQ(ended.error, c.error);
    }
    // A socket that did not answer, or where another program answered, is asked once.
    for (const auto& [socket, times] : ended.asked) {
      if ((socket == kClaimUsual ? c.usual : c.recorded).answer != SocketAnswer::Refused) {
        EXPECT_EQ(times, 1) << socket << " asked " << times << " times";
      }
    }
  }
}

// The times docs/FILES.md gives a start that cannot reach the holder: at once for a lock that
// names no socket, within two seconds for an empty one, not before a second (its holder may be
// about to record).
TEST(LockClaim, AnEmptyLockIsToldAfterASecondWithinTwo) {
  const ClaimEnded empty = RunClaim({kClaimEmpty}, kClaimNoSocket, kClaimNoSocket);
  EXPECT_GE(empty.atMs, 1000);
  EXPECT_LE(empty.atMs, 2000);
  EXPECT_EQ(ClaimNamed(empty.what), std::string(ClaimNamed(Do::OutOfReach)));
  const ClaimEnded noRecord = RunClaim({kClaimNoRecord}, kClaimNoSocket, kClaimNoSocket);
  EXPECT_LE(noRecord.atMs, 2 * kClaimRoundMs) << "bytes that are no record are told at once";
}

}  // namespace
