#pragma once
// UTF-8 model text to and from Qt. Inline, so that the plugins use them without the renderer.
#include <QString>
#include <string>

namespace qtui {

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Model text for display: the model keeps the old platform's line ends (CR, and CR LF from pasted
// text), which are read here as this platform's LF.
inline QString ToQLines(const std::string& s) { return ToQ(s).replace("\r\n", "\n").replace('\r', '\n'); }
inline std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace qtui
