#pragma once
// UTF-8 model text to and from Qt. Inline, so that the plugins use them without the renderer.
#include <QString>
#include <string>

namespace qtui {

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace qtui
