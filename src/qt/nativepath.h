#pragma once
// Paths between Qt and the file system. Qt holds a path as text decoded from the bytes that name
// it: a byte that is no UTF-8 (a home folder named in another encoding, "caf\xE9" in Latin-1)
// becomes U+FFFD there, and that text, encoded again, names another folder, one that does not
// exist and that a save would create. The program keeps its paths as the bytes that name them:
// a path Qt gives is taken back to the bytes of the folder it begins in (the home, the
// configuration, data and runtime folders the environment names), and a path handed to Qt is
// decoded as Qt decodes names. Inline, so that the plugins use them without the renderer.
#include <fcntl.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qtui {

// The folders of the environment that Qt's paths begin in, as the bytes that name them.
inline std::vector<QByteArray> NativeRoots() {
  std::vector<QByteArray> roots;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    roots.push_back(qgetenv(name));
  return roots;
}

// The bytes that the path Qt gives names. A path that holds U+FFFD and begins in a root whose
// name Qt could not decode gets the root's bytes in place of its text (the longest such root);
// any other path is encoded as Qt encodes names.
inline std::filesystem::path NativePath(const QString& path) {
  std::filesystem::path native = QFile::encodeName(path).toStdString();
  if (!path.contains(QChar::ReplacementCharacter)) return native;
  qsizetype matched = 0;
  for (const QByteArray& root : NativeRoots()) {
    // Qt cleans the folders it reads from the environment (no "//", ".", ".." or final "/").
    const QString text = QDir::cleanPath(QFile::decodeName(root));
    if (text.size() <= matched || !text.contains(QChar::ReplacementCharacter)) continue;
    if (path != text && !path.startsWith(text + QLatin1Char('/'))) continue;
    std::filesystem::path bytes = std::filesystem::path(root.toStdString()).lexically_normal();
    if (bytes.has_relative_path() && !bytes.has_filename()) bytes = bytes.parent_path();
    native = bytes.native() + QFile::encodeName(path.mid(text.size())).toStdString();
    matched = text.size();
  }
  return native;
}

// The path as Qt names it; a byte that is no UTF-8 reads as U+FFFD.
inline QString QtPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// Whether Qt names the path by the bytes that name it: they are UTF-8.
inline bool QtNames(const std::filesystem::path& path) {
  return QFile::encodeName(QtPath(path)).toStdString() == path.native();
}

// A name by which Qt reaches a folder that it cannot name: the folder is held open for the
// program's life and named through /proc/self/fd, where the system finds it by its descriptor.
// Empty when the folder cannot be opened.
inline QString QtNameOfHeldFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

// The running program's folder as the bytes of its name: Qt finds no program under a name it
// cannot decode, and gives none. Where the system does not name the program's file, Qt's name for
// its folder; empty before the application object exists.
inline std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return program.parent_path();
  return QCoreApplication::instance() ? NativePath(QCoreApplication::applicationDirPath()) : std::filesystem::path();
}

}  // namespace qtui
