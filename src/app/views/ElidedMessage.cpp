// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/ElidedMessage.h"

namespace pv570 {
namespace {

// Where a file name stops: a space, a quote, or the punctuation a Chinese
// sentence puts after it.
bool EndsPath(QChar c) {
  const char16_t u = c.unicode();
  return c.isSpace() || u == u'"' || u == u'\'' || (u >= 0x2018 && u <= 0x201F) || (u >= 0x3000 && u <= 0x303F) ||
         (u >= 0xFF00 && u <= 0xFFEF);
}

// The least a shortened path keeps: a few characters at each end.
constexpr int kLeastPathCharacters = 6;

}  // namespace

QString FitMessage(const QString& text, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(text) <= room) return text;
  // Paths in messages are absolute: the first '/' begins one.
  const qsizetype start = text.indexOf(QLatin1Char('/'));
  if (start >= 0) {
    qsizetype end = text.lastIndexOf(QLatin1Char('/')) + 1;
    while (end < text.size() && !EndsPath(text[end])) ++end;
    const QString before = text.left(start);
    const QString after = text.mid(end);
    const int left = room - metrics.horizontalAdvance(before) - metrics.horizontalAdvance(after);
    if (left >= metrics.horizontalAdvance(QString(kLeastPathCharacters, QLatin1Char('M')))) {
      const QString shortened = before + metrics.elidedText(text.mid(start, end - start), Qt::ElideMiddle, left) + after;
      if (metrics.horizontalAdvance(shortened) <= room) return shortened;
    }
  }
  return metrics.elidedText(text, Qt::ElideRight, room);
}

}  // namespace pv570
