#pragma once
// What a start does that finds the settings' lock held by another program: a pure function of
// what the lock holds, what lies under the names of the sockets it may ask, what each socket
// answered and the time passed since the claim began, in milliseconds. The start looks at the lock
// and the sockets once a round, asks the socket the decision names and waits between rounds
// (qt/singleinstance.cpp); the rules are all here:
//
// - The holder records where it listens a moment after it took the lock. A record names the
//   socket to ask: an answer there ends the claim, the holder having come to the front.
// - A record's socket that refuses the connection, or where a program other than Corvex answers,
//   is given kRefusedWaitMs from its first refusal: a holder that ends closes its socket a moment
//   before the system lets go of its lock, which the start then takes. After that, and at once
//   for something other than a socket under the record's name or a name too long for a socket,
//   the holder cannot be asked there.
// - A lock that names no socket (nothing recorded, or bytes that are no record) and a record's
//   socket that cannot be asked leave the socket's usual name in this start's runtime folder, where
//   the holder listens when the two see the same runtime folder: a socket there is asked, once.
// - Nobody answering there, a lock that stays empty for kEmptyLockWaitMs (its holder may be about
//   to record) or holds bytes that are no record in two rounds running (a holder writes its record
//   whole at once) names no socket: the holder runs where this start cannot reach it.
// - A socket that does not answer before the claim's wait ends (a program stopped or busy), or
//   where a program other than Corvex answers, is not asked again; once the wait is over, the
//   holder is told as one that does not answer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prefs/settingslock.h"

namespace MPreferences {

// How long a start waits for a record in a lock that it finds empty: the holder records where it
// listens a few milliseconds after it took the lock (longer on a machine that is very busy), so a
// lock that stays empty this long names no socket, and a start that cannot find the holder says so
// within two seconds.
inline constexpr std::int64_t kEmptyLockWaitMs = 1000;
// How long a start gives a record's socket that refused it, or where a program other than Corvex
// answered, before it takes the holder for one it cannot ask there.
inline constexpr std::int64_t kRefusedWaitMs = 2000;

// A socket's answer to a start that asked its program to come to the front: it answered; it did
// not before the claim's wait ended; it refused the connection (nothing listens there, or it cannot
// be reached from this start), with the system's reason; or the other end closed the connection or
// said something else (a program other than Corvex, or one that is ending).
enum class SocketAnswer { Answered, NoAnswer, Refused, Other };

// What lies under a socket's name: nothing, a socket, something else, or a name too long for a
// socket.
enum class SocketName { Nothing, Socket, NotASocket, TooLong };

// A socket asked in a round, with its answer and when the answer came.
struct AskedSocket {
  std::string path;
  SocketAnswer answer = SocketAnswer::NoAnswer;
  int error = 0;
  std::int64_t atMs = 0;
};

// One round: the lock held by another program, as the start found it `atMs` after the claim began,
// and the sockets it asked in this round so far.
struct ClaimRound {
  std::int64_t atMs = 0;
  SettingsLock::Reading reading;
  // Under the name that the record gives.
  SocketName recorded = SocketName::Nothing;
  // The socket's usual name in this start's runtime folder, and whether a socket lies there.
  std::string usual;
  bool usualIsSocket = false;
  std::vector<AskedSocket> asked;
};

// What the claim keeps from one round to the next.
struct ClaimMemory {
  // Since when the lock has held nothing, rounds running.
  std::optional<std::int64_t> emptySinceMs;
  // Whether the round before found bytes that are no record too.
  bool noRecordBefore = false;
  // Since a record's socket first refused this start or a program other than Corvex answered there.
  std::optional<std::int64_t> givingUpSinceMs;
  // The sockets that did not answer, or where another program answered: none is asked twice.
  std::vector<std::string> notAskedAgain;
  // A program listens at the socket's usual name and did not answer within the wait.
  bool silentAtTheUsualName = false;
  bool operator==(const ClaimMemory&) const = default;
};

// What the claim does next: ask a socket (then decide the round again with its answer), wait for
// the next round (with the memory it starts from), or end. Unreachable names the socket that
// cannot be used and why.
struct ClaimStep {
  enum class Do { Ask, Wait, OtherRunning, NotAnswering, Unreachable, OutOfReach };
  Do what = Do::Wait;
  std::string socket;
  SettingsLock::Why why = SettingsLock::Why::SystemError;
  int error = 0;
  ClaimMemory memory;
};

// The next step of a claim whose whole wait for an answer is answerWaitMs.
ClaimStep DecideClaim(const ClaimRound& round, const ClaimMemory& memory, std::int64_t answerWaitMs);

}  // namespace MPreferences
