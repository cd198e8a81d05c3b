#pragma once
// UTF-8 model text to and from Qt. Inline, so that the plugins use them without the renderer.
#include <QString>
#include <string>

#include "base/lineends.h"

namespace qtui {

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Model text for display, its old line ends (CR, CR LF) as this platform's LF.
inline QString ToQLines(const std::string& s) { return ToQ(platform::WithLineFeeds(s)); }
inline std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace qtui
