#pragma once
// Where the lines of an alert's text may break. Qt breaks a text at blanks and after a hyphen or a
// slash; in an alert that names a file or a folder that cuts a folder's name at its hyphen
// ("…/q3-" | "reports/…"), leaves the slash of the root alone at a line's end ("« /") and cuts a
// name without a blank at the alert's edge. The text as the alert shows it marks, with a
// zero-width space, where a line may break and, with a word joiner or a no-break space in place of
// a blank, where it may not:
//
// - a name: what stands between quotation marks (held to it), and a run without a blank that
//   holds a slash or is too long for a line. A path breaks after each of its slashes but the
//   root's;
// - the name of one folder or file, as long as it fits on a line with what no line may part from
//   it (the opening quotation mark before the first, the closing one and a colon or full stop
//   after the last), is never broken (not at its blanks, hyphens or other marks either);
// - one too long for a line breaks after each "_", "-", "." and blank in it;
// - a part of it between those still too long for a line breaks where its lines are full, its
//   last line leaving room for what follows it.
//
// The words of a sentence break as Qt breaks them, but a blank before a colon, a semicolon, a
// question or an exclamation mark holds it on its line.
#include <QString>
#include <QStringView>
#include <functional>

namespace qtui {

// Whether a piece of text fits on a line of the alert.
using FitsOnALine = std::function<bool(QStringView)>;

// The text with its marks, for lines on which `fits` says what fits.
QString WithBreaksInLongRuns(const QString& text, const FitsOnALine& fits);
// The same for lines of 40 characters.
QString WithBreaksInLongRuns(const QString& text);

}  // namespace qtui
