#pragma once
// Programs a QtTest starts where the machine restricts them as it restricts a user: with a folder on
// a read-only disk, and as another account, for whom a folder of mode 555 or a file of mode 444 is
// read-only as it is not to root. The read-only disk is a read-only mount in a mount namespace of
// the program's own, inside a user namespace, so that it needs no right of root (root without
// CAP_SYS_ADMIN has none, nor has a container) and goes with the program; the other account is
// nobody (65534), taken through setpriv. Where the machine allows neither, each says why, so that
// the test skips with the reason.
#include <sys/types.h>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>

namespace restricted {

// Runs a command to its end within `ms`: its status (-1 when it did not end or could not start) and
// what it wrote to standard error.
inline std::pair<int, QString> Ran(const QString& program, const QStringList& arguments, int ms = 60000) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(ms) || !process.waitForFinished(ms)) {
    process.kill();
    process.waitForFinished();
    return {-1, program + ": " + process.errorString()};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardError())};
}

// The command before a program and its arguments that runs them with `folder` mounted read-only;
// empty, with the reason in `why`, where the system makes no such namespace.
inline QStringList WithReadOnlyFolder(const QString& folder, QString& why) {
  const QStringList unshare{"unshare", "--user", "--map-root-user", "--mount", "--propagation", "unchanged",
                            "sh",      "-c"};
  const QString mount = R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1")";
  const auto [status, said] = Ran(
      unshare.front(), unshare.mid(1) + QStringList{mount + R"( && ! mkdir "$1/.probe" 2>/dev/null)", "sh", folder});
  if (status != 0) {
    why = "no read-only mount can be made here (unshare --user --mount): " + said.trimmed();
    return {};
  }
  return unshare + QStringList{mount + R"( && shift && exec "$@")", "sh", folder};
}

// The account nobody, and the command before a program and its arguments that runs them as nobody.
inline constexpr uid_t kNobody = 65534;
inline QStringList AsNobody() {
  return {"setpriv", "--reuid=" + QString::number(kNobody), "--regid=" + QString::number(kNobody), "--clear-groups",
          "--"};
}

// Why nobody cannot pass the shell's test (`test -x "$1" && test -w "$2"`, say) on the paths, which
// it must reach to run the program (the built program and its bundle, the test's folders); empty
// when it can.
inline QString WhyNobodyCannot(const QString& test, const QStringList& paths) {
  const QStringList command = AsNobody() + QStringList{"sh", "-c", test, "sh"} + paths;
  const auto [status, said] = Ran(command.front(), command.mid(1));
  if (status == 0) return {};
  return "the account nobody (65534) cannot reach the built program or the test's folders (setpriv): " + said.trimmed();
}

}  // namespace restricted
