// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project document: a PDF for the people who commission a panel. A
// title page (the file, the protocol, the link and panel settings, the
// contents), then one section per screen (its number, description and
// up/down targets, the panel's 192 x 64 dots drawn large as squares, and a
// table of its components with their PLC addresses and what they do), then
// the alarm list and the address list.
//
// Texts are real text in the language messages are built in, set in a CJK
// font that the PDF embeds (DocumentFontFamilies(), the first one installed).
// Drawing text needs a QGuiApplication: without one nothing is drawn and an
// error is returned.

#include <QByteArray>
#include <QDateTime>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <string>

#include "core/Result.h"
#include "core/project/Project.h"
#include "render/GlyphSource.h"

namespace pv570 {

struct DocumentOptions {
  // The project's file as the title page and the page headers name it.
  std::string fileName;
  QDateTime generated = QDateTime::currentDateTime();
};

// Told after each page is drawn: the pages done and the pages in all.
using DocumentProgress = std::function<void(int done, int pages)>;

// Where the dots are drawn: A4 portrait in points (1/72 inch) from the top
// left corner of the page. Every screen's first page has its LCD here, one
// dot a square of kDocumentDotPoints.
inline constexpr double kDocumentDotPoints = 2.5;
QRectF DocumentLcdRect();

// The font families asked for, in order; the first installed one is used.
QStringList DocumentFontFamilies();

// The document's pages, as the bytes of a PDF file.
Result<QByteArray> RenderProjectDocument(const Project& project, const GlyphSource& glyphs,
                                         const DocumentOptions& options, const DocumentProgress& progress = {});

// Renders the document and writes it atomically to `path`: a failure leaves
// no file behind (nor changes an existing one), and the error names the file.
Status WriteProjectDocument(const std::string& path, const Project& project, const GlyphSource& glyphs,
                            const DocumentOptions& options, const DocumentProgress& progress = {});

}  // namespace pv570
