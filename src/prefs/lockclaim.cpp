#include "prefs/lockclaim.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace MPreferences {

namespace {

using What = SettingsLock::Reading::What;
using Why = SettingsLock::Why;

bool Holds(const std::vector<std::string>& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

ClaimStep Step(ClaimStep::Do what, ClaimMemory memory, std::string socket = {}, Why why = Why::SystemError,
               int error = 0) {
  return {what, std::move(socket), why, error, std::move(memory)};
}

}  // namespace

ClaimStep DecideClaim(const ClaimRound& round, const ClaimMemory& before, std::int64_t answerWaitMs) {
  ClaimMemory memory = before;
  const What what = round.reading.what;
  if (what != What::Nothing) memory.emptySinceMs.reset();
  if (what != What::NoRecord) memory.noRecordBefore = false;
  // The time now: the round's start, or the last answer of the round.
  std::int64_t now = round.atMs;
  for (const AskedSocket& asked : round.asked) now = std::max(now, asked.atMs);
  const auto answerOf = [&round](const std::string& path) -> const AskedSocket* {
    for (const AskedSocket& asked : round.asked)
      if (asked.path == path) return &asked;
    return nullptr;
  };
  const auto ask = [&before](const std::string& path) { return Step(ClaimStep::Do::Ask, before, path); };

  // The socket's usual name, where the holder listens when it sees this start's runtime folder,
  // whatever its lock says: asked when the lock names no socket that can be asked (not when the
  // record names that very socket). Nothing when it must be asked first.
  enum class Usual { Ask, Answered, NotAnswered };
  const auto usual = [&](const std::string& recorded) {
    if (recorded == round.usual || !round.usualIsSocket) return Usual::NotAnswered;
    if (const AskedSocket* asked = answerOf(round.usual)) {
      if (asked->answer == SocketAnswer::NoAnswer) memory.silentAtTheUsualName = true;
      return asked->answer == SocketAnswer::Answered ? Usual::Answered : Usual::NotAnswered;
    }
    return Holds(before.notAskedAgain, round.usual) ? Usual::NotAnswered : Usual::Ask;
  };

  switch (what) {
    case What::Nothing: {
      // The holder is on its way, could not record (a full disk), or the file was emptied since.
      const Usual atUsual = usual({});
      if (atUsual == Usual::Ask) return ask(round.usual);
      if (atUsual == Usual::Answered) return Step(ClaimStep::Do::OtherRunning, memory);
      if (!memory.emptySinceMs) memory.emptySinceMs = round.atMs;
      if (round.atMs - *memory.emptySinceMs >= kEmptyLockWaitMs && !memory.silentAtTheUsualName)
        return Step(ClaimStep::Do::OutOfReach, memory);
      break;
    }
    case What::NoRecord: {
      // No socket to ask, and none to come once the bytes are no record a round later.
      const Usual atUsual = usual({});
      if (atUsual == Usual::Ask) return ask(round.usual);
      if (atUsual == Usual::Answered) return Step(ClaimStep::Do::OtherRunning, memory);
      if (memory.noRecordBefore && !memory.silentAtTheUsualName) return Step(ClaimStep::Do::OutOfReach, memory);
      memory.noRecordBefore = true;
      break;
    }
    case What::Address: {
      const std::string& socket = round.reading.address;
      std::optional<std::pair<Why, int>> cannot;
      if (round.recorded == SocketName::NotASocket) {
        cannot = {Why::NotASocket, 0};
      } else if (round.recorded == SocketName::TooLong) {
        cannot = {Why::SystemError, ENAMETOOLONG};
      } else {
        const AskedSocket* asked = answerOf(socket);
        if (asked == nullptr && !Holds(before.notAskedAgain, socket)) return ask(socket);
        // A socket not asked again answers as it did.
        const SocketAnswer answer = asked ? asked->answer : SocketAnswer::Other;
        if (answer == SocketAnswer::Answered) return Step(ClaimStep::Do::OtherRunning, memory);
        if (answer == SocketAnswer::Refused || answer == SocketAnswer::Other) {
          // Nobody can be asked there from this start (the socket is gone, its folder is another
          // one for this start, another program answers there), unless the holder is just ending.
          if (!memory.givingUpSinceMs) memory.givingUpSinceMs = asked ? asked->atMs : now;
          if (now - *memory.givingUpSinceMs >= kRefusedWaitMs)
            cannot = answer == SocketAnswer::Other ? std::pair{Why::AnotherProgram, 0}
                                                   : std::pair{Why::SystemError, asked->error};
        }
      }
      if (cannot) {
        const Usual atUsual = usual(socket);
        if (atUsual == Usual::Ask) return ask(round.usual);
        if (atUsual == Usual::Answered) return Step(ClaimStep::Do::OtherRunning, memory);
        return Step(ClaimStep::Do::Unreachable, memory, socket, cannot->first, cannot->second);
      }
      break;
    }
  }
  if (now >= answerWaitMs) return Step(ClaimStep::Do::NotAnswering, memory);
  for (const AskedSocket& asked : round.asked)
    if ((asked.answer == SocketAnswer::NoAnswer || asked.answer == SocketAnswer::Other) &&
        !Holds(memory.notAskedAgain, asked.path))
      memory.notAskedAgain.push_back(asked.path);
  return Step(ClaimStep::Do::Wait, memory);
}

}  // namespace MPreferences
