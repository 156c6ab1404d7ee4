// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A status line that must fit beside the status bar's fixed panes.

#include <QFontMetrics>
#include <QString>

namespace pv570 {

// `text` made to fit `room` pixels. A file path in it (from the first '/'
// to the end of the file name after the last one) gives up its middle, so
// what was done and the file's own name both stay; a text without a path,
// or one whose words around the path leave it no room, loses its end.
// A text that fits is returned whole.
QString FitMessage(const QString& text, const QFontMetrics& metrics, int room);

}  // namespace pv570
