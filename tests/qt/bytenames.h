#pragma once
// Folders and environment variables named by bytes that are no UTF-8, for the QtTests of such
// names: a QString cannot carry such a byte alone, so these go by the bytes themselves.
#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <system_error>

// A folder that goes, by its bytes, with this object: Qt cannot remove what it cannot name.
struct RemovedWithIt {
  std::filesystem::path folder;
  ~RemovedWithIt() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
};

// An environment variable of this process set to the bytes of value (unset when empty) while it
// lives, for a program started meanwhile, which inherits it.
class EnvironmentBytes {
public:
  EnvironmentBytes(const char* name, const QByteArray& value)
      : name_(name), was_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
    if (value.isEmpty())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~EnvironmentBytes() {
    if (was_)
      qputenv(name_, saved_);
    else
      qunsetenv(name_);
  }
  EnvironmentBytes(const EnvironmentBytes&) = delete;
  EnvironmentBytes& operator=(const EnvironmentBytes&) = delete;

private:
  const char* name_;
  bool was_;
  QByteArray saved_;
};
