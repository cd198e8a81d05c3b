#include "qt/alertlines.h"

#include <QTextBoundaryFinder>

namespace qtui {

namespace {

constexpr QChar kMayBreak(0x200B);  // zero-width space
constexpr QChar kNoBreak(0x2060);   // word joiner
constexpr QChar kNoBreakSpace(0x00A0);
constexpr int kLineOfCharacters = 40;

// A blank a line may break at: the no-break spaces that a language puts inside its quotation
// marks or before its colons hold their neighbours together.
bool IsBreakingBlank(QChar c) { return c.isSpace() && c != kNoBreakSpace && c != QChar(0x202F) && c != QChar(0x2007); }

bool EndsALine(QChar c) { return c == QLatin1Char('\n') || IsBreakingBlank(c); }

// The closing mark of a quotation that the mark opens in one of the interface's languages; null
// for a character that opens none. The straight apostrophe opens one only after a blank (an
// apostrophe inside a word opens nothing).
QChar ClosingMark(QChar open) {
  switch (open.unicode()) {
    case '"': return QLatin1Char('"');
    case '\'': return QLatin1Char('\'');
    case 0x201C: return QChar(0x201D);  // Italian and Dutch
    case 0x201E: return QChar(0x201C);  // German
    case 0x00AB: return QChar(0x00BB);  // French
    default: return {};
  }
}

// Where the quotation that opens at `at` closes, on the same line; -1 when none opens there.
qsizetype QuotationEnd(const QString& text, qsizetype at) {
  const QChar close = ClosingMark(text[at]);
  if (close.isNull()) return -1;
  if (text[at] == QLatin1Char('\'') && at > 0 && !EndsALine(text[at - 1])) return -1;
  for (qsizetype end = at + 1; end < text.size() && text[end] != QLatin1Char('\n'); ++end) {
    if (text[end] != close) continue;
    // An apostrophe inside a word does not close a quotation in single quotes.
    if (close == QLatin1Char('\'') && end + 1 < text.size() && text[end + 1].isLetter()) continue;
    return end;
  }
  return -1;
}

// The text held together: its blanks become no-break spaces (Qt breaks a line after any blank,
// whatever follows it) and a word joiner stands where Qt would break a line otherwise. A blank at
// its end stays a blank.
void AppendWhole(QString& out, QStringView text) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), static_cast<int>(text.size()));
  qsizetype from = 0;
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
    out += text.mid(from, at - from);
    if (IsBreakingBlank(text[at - 1]))
      out.back() = kNoBreakSpace;
    else
      out += kNoBreak;
    from = at;
  }
  out += text.mid(from);
}

// What a line holds together with a name: the marks and words before its first character and
// after its last that no line may break from it (an opening quotation mark, a closing one with
// the colon after it). The first and the last piece of the name must fit with them.
struct Held {
  QStringView before;
  QStringView after;
};

// Whether the piece from..to of the name fits on a line with what is held to the name's ends.
bool PieceFits(QStringView name, qsizetype from, qsizetype to, const Held& held, const FitsOnALine& fits) {
  if (from > 0 && to < name.size()) return fits(name.mid(from, to - from));
  QString piece;
  if (from == 0) piece += held.before;
  piece += name.mid(from, to - from);
  if (to == name.size()) piece += held.after;
  return fits(piece);
}

// The held texts of the first and the last of the parts from..to of a name.
Held HeldOfPart(QStringView name, qsizetype from, qsizetype to, const Held& held) {
  return {from == 0 ? held.before : QStringView(), to == name.size() ? held.after : QStringView()};
}

// A part too long for a line that has no mark to break at: where each line is full, never inside
// a character. Its first line then starts a line of its own, after the slash or blank before it.
void AppendInPieces(QString& out, QStringView text, const Held& held, const FitsOnALine& fits) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.data(), static_cast<int>(text.size()));
  qsizetype from = 0;
  qsizetype fitting = 0;  // the end of the longest piece from `from` that fits
  for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
    if (PieceFits(text, from, at, held, fits) || fitting == from) {
      fitting = at;
      continue;
    }
    AppendWhole(out, text.mid(from, fitting - from));
    out += kMayBreak;
    from = fitting;
    fitting = at;
  }
  AppendWhole(out, text.mid(from));
}

bool IsNameSeparator(QChar c) {
  return c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') || IsBreakingBlank(c);
}

// The name of one folder or file (with the slash after it): whole when it fits on a line with
// what is held to it, else broken after its separators, and a part still too long where its
// lines are full.
void AppendFolderName(QString& out, QStringView name, const Held& held, const FitsOnALine& fits) {
  if (PieceFits(name, 0, name.size(), held, fits)) {
    AppendWhole(out, name);
    return;
  }
  qsizetype from = 0;
  while (from < name.size()) {
    qsizetype end = from;
    while (end < name.size() && !IsNameSeparator(name[end])) ++end;
    if (end < name.size()) ++end;  // the separator ends its part
    // A name that ends in its separator ("report_/") keeps its slash with it.
    if (end + 1 == name.size() && name[end] == QLatin1Char('/')) ++end;
    const QStringView part = name.mid(from, end - from);
    const Held partHeld = HeldOfPart(name, from, end, held);
    if (from > 0 && !IsBreakingBlank(name[from - 1])) out += kMayBreak;
    if (PieceFits(part, 0, part.size(), partHeld, fits))
      AppendWhole(out, part);
    else
      AppendInPieces(out, part, partHeld, fits);
    from = end;
  }
}

// A name or a path: broken after each slash but the root's, each folder's name as
// AppendFolderName breaks it.
void AppendName(QString& out, QStringView name, const Held& held, const FitsOnALine& fits) {
  qsizetype from = 0;
  while (from < name.size()) {
    qsizetype end = name.indexOf(QLatin1Char('/'), from);
    end = end < 0 ? name.size() : end + 1;
    const QStringView part = name.mid(from, end - from);
    if (from == 0 && part == u"/") {
      out += part;
      out += kNoBreak;
    } else {
      // After a slash but the root's; two slashes ("https://") stay together.
      if (from > 0 && part != u"/" && !(from == 1 && name[0] == QLatin1Char('/'))) out += kMayBreak;
      // The root's slash is held to the folder after it.
      Held partHeld = HeldOfPart(name, from, end, held);
      QString before;
      if (from == 1 && name[0] == QLatin1Char('/')) {
        before = held.before.toString() + QLatin1Char('/');
        partHeld.before = before;
      }
      AppendFolderName(out, part, partHeld, fits);
    }
    from = end;
  }
}

// A quotation: its marks held to what they enclose (the blanks inside French marks become no-break
// spaces), and what they enclose as a name, which must fit with its marks and with what is held
// after the quotation.
void AppendQuotation(QString& out, QStringView quotation, QStringView after, const FitsOnALine& fits) {
  qsizetype start = 1;
  qsizetype end = quotation.size() - 1;
  while (start < end && quotation[start].isSpace()) ++start;
  while (end > start && quotation[end - 1].isSpace()) --end;
  out += quotation.first(1);
  out += QString(start - 1, kNoBreakSpace);
  const QString before = quotation.first(start).toString();
  const QString closing = quotation.mid(end).toString() + after.toString();
  AppendName(out, quotation.mid(start, end - start), Held{before, closing}, fits);
  out += QString(quotation.size() - 1 - end, kNoBreakSpace);
  out += quotation.last(1);
}

// A blank before a colon, a semicolon, a question or an exclamation mark (French sets one there)
// holds the mark on its line.
bool HoldsTheNextMark(const QString& text, qsizetype at) {
  if (at + 1 >= text.size()) return false;
  const QChar next = text[at + 1];
  return next == QLatin1Char(':') || next == QLatin1Char(';') || next == QLatin1Char('?') || next == QLatin1Char('!');
}

// What a line holds to the text that ends at `at`: the marks and words up to the next blank at
// which it may break (a colon or a full stop after a closing quotation mark; a blank that holds
// the next mark, and the word it begins).
QStringView HeldAfter(const QString& text, qsizetype at) {
  qsizetype end = at;
  while (end < text.size() && text[end] != QLatin1Char('\n')) {
    if (IsBreakingBlank(text[end]) && !HoldsTheNextMark(text, end)) break;
    ++end;
  }
  return QStringView(text).mid(at, end - at);
}
}  // namespace

QString WithBreaksInLongRuns(const QString& text, const FitsOnALine& fits) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  qsizetype at = 0;
  while (at < text.size()) {
    if (EndsALine(text[at])) {
      out += IsBreakingBlank(text[at]) && HoldsTheNextMark(text, at) ? kNoBreakSpace : text[at];
      ++at;
      continue;
    }
    if (const qsizetype end = QuotationEnd(text, at); end > at) {
      AppendQuotation(out, QStringView(text).mid(at, end + 1 - at), HeldAfter(text, end + 1), fits);
      at = end + 1;
      continue;
    }
    // A run without a blank, up to a blank or a quotation.
    qsizetype end = at + 1;
    while (end < text.size() && !EndsALine(text[end]) && QuotationEnd(text, end) < 0) ++end;
    const QStringView run = QStringView(text).mid(at, end - at);
    const QStringView after = HeldAfter(text, end);
    if (run.contains(QLatin1Char('/')) || !fits(run.toString() + after.toString()))
      AppendName(out, run, Held{{}, after}, fits);
    else
      out += run;
    at = end;
  }
  return out;
}

QString WithBreaksInLongRuns(const QString& text) {
  return WithBreaksInLongRuns(text, [](QStringView piece) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece.data(), static_cast<int>(piece.size()));
    int count = 0;
    while (characters.toNextBoundary() > 0) ++count;
    return count <= kLineOfCharacters;
  });
}

}  // namespace qtui
