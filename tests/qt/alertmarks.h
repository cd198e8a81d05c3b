#pragma once
// The text an alert shows, read back as the program wrote it: without the marks that tell Qt
// where its lines may break and where they may not (qt/alertlines.h), its no-break spaces read as
// blanks.
#include <QString>

namespace alertmarks {

inline QString WithoutMarks(QString shown) {
  return shown.remove(QChar(0x200B)).remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char(' '));
}

}  // namespace alertmarks
