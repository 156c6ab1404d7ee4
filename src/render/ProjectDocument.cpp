// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ProjectDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "core/components/Geometry.h"
#include "core/files/AtomicFile.h"
#include "render/DocMessages.h"
#include "render/DocumentContent.h"
#include "render/LcdRenderer.h"

namespace pv570 {
namespace {

// The writer works in tenths of a point, so that every place on the page
// named in points (the LCD's in halves) is a whole number of device units.
constexpr int kResolution = 720;
// Ten device units per point at 720 dots per inch; U() multiplies by this factor.
constexpr double kUnits = kResolution / 72.0;

// The page in points: A4 portrait, the text block 480 points wide.
constexpr double kLeft = 57.5;
// With kLeft at 57.5 this leaves a 480-point text block on the 595-point-wide A4 page.
constexpr double kRight = 537.5;
constexpr double kWidth = kRight - kLeft;
constexpr double kTop = 62;
// Content may extend down to this y; Fits compares against it. The footer sits below it, from
// kFooterTop.
constexpr double kBottom = 790;
constexpr double kHeaderBaseline = 36;
constexpr double kFooterTop = 806;

// The LCD on a screen's first page, under its heading, inside a bezel.
constexpr double kLcdTop = 132;
constexpr double kBezel = 9;
// The first y below a screen's LCD: its top, 64 dot rows, the lower bezel and an 18-point gap.
constexpr double kLcdBlockEnd = kLcdTop + kLcdHeight * kDocumentDotPoints + kBezel + 18;

const QColor kInk(0x1d, 0x23, 0x2b);
const QColor kMuted(0x5d, 0x68, 0x73);
const QColor kAccent(0x1f, 0x4e, 0x79);
const QColor kRule(0x8c, 0x96, 0xa0);
const QColor kLightRule(0xd8, 0xdd, 0xe3);
const QColor kHeaderFill(0xe6, 0xed, 0xf4);
const QColor kZebra(0xf7, 0xf9, 0xfb);
const QColor kLcdUnlit(0xd9, 0xe4, 0xca);
const QColor kLcdLit(0x17, 0x1f, 0x1a);
const QColor kBezelColour(0x3a, 0x40, 0x48);

// Points to device units: 57.5 points becomes 575 units.
double U(double points) { return points * kUnits; }
QRectF U(const QRectF& r) { return {U(r.x()), U(r.y()), U(r.width()), U(r.height())}; }
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The families are tried in the order DocumentFontFamilies lists them, falling back to any
// sans-serif face.
QFont DocumentFont(double points, bool bold = false) {
  QFont font;
  font.setFamilies(DocumentFontFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Where the sections begin, found by a first run that lays the pages out
// without drawing, so that the contents and the footers can name pages.
struct PageMarks {
  // Page numbers are 1-based. A value of 0 means unknown, as in the measuring run's empty marks.
  int pages = 0;
  std::vector<int> screens;
  int alarms = 0;
  int addresses = 0;
};

struct Column {
  double share;
  Qt::Alignment align = Qt::AlignLeft;
};

// Run twice over the same content: first with a null painter, which only advances y_ and counts
// pages, then with a painter to draw. Every layout decision must depend only on measurements that
// are the same in both runs. Otherwise the page numbers found first would not match the pages
// drawn.
class Layout {
 public:
  Layout(QPdfWriter& device, QPainter* painter, const DocumentContent& content, const LcdRenderer& lcd,
         const DocumentOptions& options, const PageMarks& known, const DocumentProgress& progress)
      : device_(device),
        painter_(painter),
        content_(content),
        lcd_(lcd),
        known_(known),
        progress_(progress),
        fileTitle_(QFileInfo(Q(options.fileName)).fileName()),
        generated_(options.generated.toString(QStringLiteral("yyyy-MM-dd HH:mm"))) {}

  // The final EndPage reports the last page, which no later StartPage closes; page_ then holds the
  // total.
  PageMarks Run() {
    TitlePage();
    for (size_t i = 0; i < content_.screens.size(); ++i) Screen(content_.screens[i]);
    Lists();
    EndPage();
    marks_.pages = page_;
    return marks_;
  }

 private:
  // Pages.
  void StartPage() {
    // The writer already has its first page open, so newPage is called only from the second page
    // on, and only while drawing.
    if (page_ > 0) {
      EndPage();
      if (painter_) device_.newPage();
    }
    ++page_;
    y_ = kTop;
    if (!painter_) return;
    // The running header (file name and title) is left off the title page; every page gets the
    // footer.
    if (page_ > 1) {
      Text(QRectF(kLeft, kHeaderBaseline - 12, kWidth / 2, 14), DocumentFont(8), kMuted, fileTitle_,
           Qt::AlignLeft | Qt::AlignBottom);
      Text(QRectF(kLeft + kWidth / 2, kHeaderBaseline - 12, kWidth / 2, 14), DocumentFont(8), kMuted,
           Q(msg::kDocTitle.str()), Qt::AlignRight | Qt::AlignBottom);
      Line(kLeft, kHeaderBaseline + 5, kRight, kHeaderBaseline + 5, kRule, 0.5);
    }
    Line(kLeft, kFooterTop, kRight, kFooterTop, kLightRule, 0.5);
    Text(QRectF(kLeft, kFooterTop + 3, kWidth / 2, 12), DocumentFont(7.5), kMuted, generated_, Qt::AlignLeft);
    // The total comes from the measuring run, so the footer can say "page n of m" before the later
    // pages exist.
    Text(QRectF(kLeft + kWidth / 2, kFooterTop + 3, kWidth / 2, 12), DocumentFont(7.5), kMuted,
         Q(msg::DocPageOf(page_, known_.pages)), Qt::AlignRight);
  }

  void EndPage() {
    // Each page is reported once, only while drawing, with the total known from the first run.
    if (painter_ && progress_ && page_ > 0 && page_ > reported_) {
      reported_ = page_;
      progress_(page_, known_.pages);
    }
  }

  // True when `height` more points fit on the page.
  bool Fits(double height) const { return y_ + height <= kBottom; }

  // Drawing, in points; the measuring run draws nothing.
  void Text(const QRectF& r, const QFont& font, const QColor& colour, const QString& text, int flags) {
    if (!painter_) return;
    painter_->setFont(font);
    painter_->setPen(colour);
    painter_->drawText(U(r), flags, text);
  }
  void Line(double x1, double y1, double x2, double y2, const QColor& colour, double width) {
    if (!painter_) return;
    painter_->setPen(QPen(colour, U(width), Qt::SolidLine, Qt::FlatCap));
    painter_->drawLine(QPointF(U(x1), U(y1)), QPointF(U(x2), U(y2)));
  }
  void Fill(const QRectF& r, const QColor& colour) {
    if (painter_) painter_->fillRect(U(r), colour);
  }

  // An empty text still counts as one line, so empty cells and values keep a row's height.
  // Wrapping is measured in device units and converted back to points.
  double TextHeight(const QFont& font, double width, const QString& text) const {
    const QFontMetricsF metrics(font, &device_);
    if (text.isEmpty()) return metrics.height() / kUnits;
    return metrics.boundingRect(QRectF(0, 0, U(width), 1e9), Qt::TextWordWrap, text).height() / kUnits;
  }

  QString Elided(const QFont& font, const QString& text, double width) const {
    return QFontMetricsF(font, &device_).elidedText(text, Qt::ElideRight, U(width));
  }

  // A heading of the section; a level-1 heading is underlined in the
  // accent colour.
  // A text too long for the line is cut short before `suffix`.
  void Heading(const QString& text, int level, const QString& suffix = {}) {
    const QFont font = DocumentFont(level == 1 ? 16 : 11.5, true);
    const double height = TextHeight(font, kWidth, QStringLiteral("X")) + (level == 1 ? 8 : 4);
    // A heading needs 40 more points below it, so it never ends a page without following content.
    if (!Fits(height + 40)) StartPage();
    // Level-2 headings get 8 extra points above them, except at the very top of a page.
    if (level == 2 && y_ > kTop) y_ += 8;
    // The suffix width is reserved first, so only the text is elided and a suffix such as the
    // continued mark stays whole.
    const double suffixWidth = QFontMetricsF(font, &device_).horizontalAdvance(suffix) / kUnits;
    Text(QRectF(kLeft, y_, kWidth, height), font, level == 1 ? kAccent : kInk,
         Elided(font, text, kWidth - suffixWidth) + suffix, Qt::AlignLeft | Qt::AlignTop);
    y_ += height;
    // The accent rule runs 3 points above the heading box's bottom, inside the space just added.
    if (level == 1) Line(kLeft, y_ - 3, kRight, y_ - 3, kAccent, 1.2);
    y_ += level == 1 ? 8 : 3;
  }

  void Paragraph(const QString& text, const QColor& colour = kInk) {
    const QFont font = DocumentFont(9.5);
    const double height = TextHeight(font, kWidth, text);
    // A paragraph that does not fit starts a new page; it is never split.
    if (!Fits(height)) StartPage();
    Text(QRectF(kLeft, y_, kWidth, height + 1), font, colour, text, Qt::TextWordWrap | Qt::AlignLeft);
    y_ += height + 6;
  }

  // A table of rows under a header row that is repeated on every page it
  // runs onto, each such page under `continued` as its heading, marked as
  // continued.
  void Table(const std::vector<std::string>& header, std::span<const Column> columns,
             const std::vector<DocumentRow>& rows, const QString& continued, double fontSize = 8.5) {
    const QFont font = DocumentFont(fontSize);
    const QFont bold = DocumentFont(fontSize, true);
    // Shares are normalised by their sum. The address columns sum to 0.90, so a 0.06 share gets
    // 480 x 0.06 / 0.90 = 32 points.
    const double total = std::accumulate(columns.begin(), columns.end(), 0.0,
                                         [](double sum, const Column& c) { return sum + c.share; });
    std::vector<double> widths;
    for (const Column& c : columns) widths.push_back(kWidth * c.share / total);
    constexpr double kPadX = 3.5;
    constexpr double kPadY = 2.6;

    // A row is as tall as its tallest wrapped cell plus the padding above and below. Missing cells
    // count as empty; cells beyond the columns are ignored.
    auto rowHeight = [&](const std::vector<std::string>& cells, const QFont& f) {
      double height = 0;
      for (size_t i = 0; i < widths.size(); ++i) {
        const QString text = i < cells.size() ? Q(cells[i]) : QString();
        height = std::max(height, TextHeight(f, widths[i] - 2 * kPadX, text));
      }
      return height + 2 * kPadY;
    };
    auto drawRow = [&](const std::vector<std::string>& cells, const QFont& f, double height) {
      double x = kLeft;
      for (size_t i = 0; i < widths.size(); ++i) {
        const QString text = i < cells.size() ? Q(cells[i]) : QString();
        Text(QRectF(x + kPadX, y_ + kPadY, widths[i] - 2 * kPadX, height - 2 * kPadY + 1), f, kInk, text,
             int(columns[i].align) | Qt::AlignTop | Qt::TextWordWrap);
        x += widths[i];
      }
    };
    const double headerHeight = rowHeight(header, bold);
    auto drawHeader = [&] {
      Fill(QRectF(kLeft, y_, kWidth, headerHeight), kHeaderFill);
      Line(kLeft, y_, kRight, y_, kRule, 0.9);
      drawRow(header, bold, headerHeight);
      y_ += headerHeight;
      Line(kLeft, y_, kRight, y_, kRule, 0.6);
    };

    // The header is kept together with the first row; if both do not fit, the table starts on a
    // new page under the continued heading.
    const double first = rows.empty() ? 0 : rowHeight(rows.front(), font);
    if (!Fits(headerHeight + first)) {
      StartPage();
      Heading(continued, 2, Q(msg::kDocContinued.str()));
    }
    drawHeader();
    for (size_t r = 0; r < rows.size(); ++r) {
      const double height = rowHeight(rows[r], font);
      // A row that would cross kBottom closes the table on this page with the heavy rule, then
      // repeats the heading and the header row on the next page.
      if (!Fits(height)) {
        Line(kLeft, y_, kRight, y_, kRule, 0.9);
        StartPage();
        Heading(continued, 2, Q(msg::kDocContinued.str()));
        drawHeader();
      }
      // Shading follows the row index, not the position on the page, so the stripes continue
      // unbroken across page breaks.
      if (r % 2 == 1) Fill(QRectF(kLeft, y_, kWidth, height), kZebra);
      drawRow(rows[r], font, height);
      y_ += height;
      // Light rules go only between rows; the last row gets the heavy closing rule instead.
      if (r + 1 < rows.size()) Line(kLeft, y_, kRight, y_, kLightRule, 0.4);
    }
    Line(kLeft, y_, kRight, y_, kRule, 0.9);
    y_ += 10;
  }

  // Labels and values in two columns.
  void Fields(const std::vector<DocumentField>& fields, double labelWidth = 130,
              Qt::Alignment valueAlign = Qt::AlignLeft) {
    const QFont label = DocumentFont(9.5);
    const QFont value = DocumentFont(9.5);
    // The value column starts 8 points after the label column and takes the rest of the 480
    // points.
    const double valueWidth = kWidth - labelWidth - 8;
    for (size_t i = 0; i < fields.size(); ++i) {
      const DocumentField& f = fields[i];
      const double height =
          std::max(TextHeight(label, labelWidth, Q(f.label)), TextHeight(value, valueWidth, Q(f.value))) + 6;
      if (!Fits(height)) StartPage();
      Text(QRectF(kLeft + 2, y_ + 3, labelWidth, height), label, kMuted, Q(f.label), Qt::AlignLeft | Qt::TextWordWrap);
      Text(QRectF(kLeft + labelWidth + 8, y_ + 3, valueWidth - 2, height), value, kInk, Q(f.value),
           int(valueAlign) | Qt::TextWordWrap);
      y_ += height;
      Line(kLeft, y_, kRight, y_, kLightRule, 0.4);
    }
    y_ += 6;
  }

  void TitlePage() {
    StartPage();
    // The title page's content begins at 92 points instead of kTop, leaving room above the title.
    y_ = 92;
    Text(QRectF(kLeft, y_, kWidth, 34), DocumentFont(24, true), kAccent, Q(msg::kDocTitle.str()), Qt::AlignLeft | Qt::AlignTop);
    y_ += 40;
    const QFont name = DocumentFont(15);
    Text(QRectF(kLeft, y_, kWidth, 24), name, kInk, Elided(name, fileTitle_, kWidth), Qt::AlignLeft | Qt::AlignTop);
    y_ += 28;
    Line(kLeft, y_, kRight, y_, kAccent, 2);
    y_ += 18;

    Fields(content_.project);
    Heading(Q(msg::kDocLinkSettings.str()), 2);
    Fields(content_.link);
    Heading(Q(msg::kDocPanelSettings.str()), 2);
    Fields(content_.panel);

    Heading(Q(msg::kDocContents.str()), 2);
    std::vector<DocumentField> contents;
    // Unknown pages (0, as in the measuring run) show as blank. The line heights stay the same, so
    // both runs lay out alike.
    auto page = [](int number) { return number > 0 ? std::to_string(number) : std::string(); };
    for (size_t i = 0; i < content_.screens.size(); ++i) {
      // The index is checked because the measuring run's marks hold no screens.
      contents.push_back({content_.screens[i].heading, page(i < known_.screens.size() ? known_.screens[i] : 0)});
    }
    contents.push_back({msg::kDocAlarmList.str(), page(known_.alarms)});
    contents.push_back({msg::kDocAddressList.str(), page(known_.addresses)});
    ContentsList(contents);
  }

  // The contents: a heading per line, its page at the right.
  void ContentsList(const std::vector<DocumentField>& entries) {
    const QFont font = DocumentFont(9.5);
    for (const DocumentField& e : entries) {
      const double height = TextHeight(font, kWidth, QStringLiteral("X")) + 5;
      if (!Fits(height)) StartPage();
      // Labels are elided to leave 50 points at the right for the page number.
      Text(QRectF(kLeft + 2, y_ + 2.5, kWidth - 50, height), font, kInk, Elided(font, Q(e.label), kWidth - 50),
           Qt::AlignLeft);
      Text(QRectF(kRight - 48, y_ + 2.5, 46, height), font, kInk, Q(e.value), Qt::AlignRight);
      y_ += height;
      Line(kLeft, y_, kRight, y_, kLightRule, 0.4);
    }
  }

  void Screen(const ScreenSection& section) {
    StartPage();
    // The page where this screen starts, later listed in the contents.
    marks_.screens.push_back(page_);
    const QString heading = Q(section.heading);
    Heading(heading, 1);
    // The targets on one line; the description is in the heading.
    QString targets;
    // The facts other than the description are joined on one line, such as "A:  1        B:  2".
    for (const DocumentField& f : section.facts) {
      if (f.label == msg::kDocDescription.str()) continue;
      if (!targets.isEmpty()) targets += QStringLiteral("        ");
      targets += Q(f.label) + QStringLiteral(":  ") + Q(f.value);
    }
    // This line does not advance y_; after the LCD, y_ jumps to kLcdBlockEnd, which lies below
    // both.
    Text(QRectF(kLeft, y_, kWidth, 14), DocumentFont(9.5), kInk, targets, Qt::AlignLeft | Qt::AlignTop);
    Lcd(*section.screen);
    // Set in both runs, so the measuring run advances exactly as far as the drawing run, even
    // though Lcd draws nothing in the first run.
    y_ = kLcdBlockEnd;
    if (section.components.empty()) {
      Paragraph(Q(msg::kDocNoComponents.str()), kMuted);
      return;
    }
    // These shares sum to 1.0, so each is a direct fraction of the 480 points.
    static constexpr Column kColumns[] = {{0.05, Qt::AlignRight}, {0.12},  {0.045, Qt::AlignRight},
                                          {0.045, Qt::AlignRight}, {0.085, Qt::AlignRight}, {0.14},
                                          {0.055},                 {0.46}};
    Table(ComponentColumns(), kColumns, section.components, heading);
  }

  // The panel's dots as squares in a bezel, with the dot numbers of every
  // 16th column and row beside it.
  void Lcd(const CMainView& screen) {
    // Nothing here changes y_, so returning early in the measuring run leaves the layout
    // unchanged.
    if (!painter_) return;
    const QRectF lcd = DocumentLcdRect();
    const QRectF bezel = lcd.adjusted(-kBezel, -kBezel, kBezel, kBezel);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(kBezelColour);
    painter_->drawRoundedRect(U(bezel), U(4), U(4));
    Fill(lcd, kLcdUnlit);

    // Runs of lit dots in a row are one rectangle each; the lines drawn
    // over them afterwards part the dots again, as the glass does.
    const DotImage dots = lcd_.Render(screen);
    const double d = kDocumentDotPoints;
    painter_->setBrush(kLcdLit);
    for (int y = 0; y < dots.height(); ++y) {
      for (int x = 0; x < dots.width();) {
        if (!dots.Dot(x, y)) {
          ++x;
          continue;
        }
        int end = x;
        while (end < dots.width() && dots.Dot(end, y)) ++end;
        painter_->drawRect(U(QRectF(lcd.left() + x * d, lcd.top() + y * d, (end - x) * d, d)));
        x = end;
      }
    }
    painter_->setBrush(Qt::NoBrush);
    const QColor grid = kLcdUnlit;
    // Grid lines sit at every inner dot boundary, in the unlit colour, 0.3 points wide.
    for (int x = 1; x < kLcdWidth; ++x) {
      Line(lcd.left() + x * d, lcd.top(), lcd.left() + x * d, lcd.bottom(), grid, 0.3);
    }
    for (int y = 1; y < kLcdHeight; ++y) {
      Line(lcd.left(), lcd.top() + y * d, lcd.right(), lcd.top() + y * d, grid, 0.3);
    }

    const QFont small = DocumentFont(6.5);
    // Labels at columns 0, 16, ..., 176 above the bezel and at rows 0, 16, 32, 48 to its left.
    for (int x = 0; x < kLcdWidth; x += 16) {
      const double at = lcd.left() + x * d;
      Line(at, bezel.top() - 4, at, bezel.top() - 1, kRule, 0.5);
      Text(QRectF(at - 12, bezel.top() - 13, 24, 9), small, kMuted, QString::number(x), Qt::AlignHCenter | Qt::AlignBottom);
    }
    for (int y = 0; y < kLcdHeight; y += 16) {
      const double at = lcd.top() + y * d;
      Line(bezel.left() - 4, at, bezel.left() - 1, at, kRule, 0.5);
      Text(QRectF(bezel.left() - 30, at - 4.5, 24, 9), small, kMuted, QString::number(y), Qt::AlignRight | Qt::AlignVCenter);
    }
  }

  void Lists() {
    StartPage();
    // Recorded for the contents; the alarm list always starts on a new page.
    marks_.alarms = page_;
    const QString alarms = Q(msg::kDocAlarmList.str());
    Heading(alarms, 1);
    if (content_.alarms.empty()) {
      Paragraph(Q(msg::kDocNoAlarms.str()), kMuted);
    } else {
      Paragraph(Q(content_.alarmStart));
      static constexpr Column kColumns[] = {{0.08, Qt::AlignRight}, {0.2}, {0.72}};
      Table(AlarmColumns(), kColumns, content_.alarms, alarms, 9);
    }

    // The address list follows on the same page when a few rows fit.
    if (!Fits(120)) StartPage();
    // The 12-point gap is added even at the top of a new page.
    y_ += 12;
    marks_.addresses = page_;
    const QString addresses = Q(msg::kDocAddressList.str());
    Heading(addresses, 1);
    if (content_.addresses.empty()) {
      Paragraph(Q(msg::kDocNoAddresses.str()), kMuted);
      return;
    }
    static constexpr Column kColumns[] = {{0.06, Qt::AlignRight}, {0.11}, {0.1}, {0.06, Qt::AlignRight},
                                          {0.07},                 {0.09}, {0.08, Qt::AlignRight},
                                          {0.07, Qt::AlignRight}, {0.07, Qt::AlignRight},
                                          {0.12},                 {0.07}};
    Table(content_.addressColumns, kColumns, content_.addresses, addresses, 8);
  }

  QPdfWriter& device_;
  QPainter* painter_;
  const DocumentContent& content_;
  const LcdRenderer& lcd_;
  const PageMarks& known_;
  const DocumentProgress& progress_;
  QString fileTitle_;
  QString generated_;
  PageMarks marks_;
  int page_ = 0;
  int reported_ = 0;
  double y_ = kTop;
};

}  // namespace

// Placed at the text block's left edge and kLcdTop, one kDocumentDotPoints square per dot: 192 x
// 64 dots.
QRectF DocumentLcdRect() {
  return {kLeft, kLcdTop, kLcdWidth * kDocumentDotPoints, kLcdHeight * kDocumentDotPoints};
}

// Chinese-capable faces come first, so the document's Chinese text has glyphs; DejaVu Sans is the
// last fallback.
QStringList DocumentFontFamilies() {
  return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
          QStringLiteral("Source Han Sans SC"),  QStringLiteral("Droid Sans Fallback"),
          QStringLiteral("AR PL UMing CN"),      QStringLiteral("DejaVu Sans")};
}

Result<QByteArray> RenderProjectDocument(const Project& project, const GlyphSource& glyphs,
                                         const DocumentOptions& options, const DocumentProgress& progress) {
  // Refuses to render unless the application object is a QGuiApplication; a plain QCoreApplication
  // returns the render error.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    return Error{msg::kDocRenderFailed.str()};
  }
  // The same format Layout uses for its footer, so the description and the footer show the same
  // time.
  const std::string generated = options.generated.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
  const DocumentContent content = DescribeProject(project, options.fileName, generated);
  const LcdRenderer lcd(glyphs);

  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return Error{msg::kDocRenderFailed.str()};
  QPdfWriter writer(&buffer);
  writer.setResolution(kResolution);
  // Zero margins put the page origin at the paper's corner, so every point constant above is
  // measured from there.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer.setTitle(QString::fromStdString(msg::kDocTitle.str()) + QStringLiteral(": ") +
                  QFileInfo(QString::fromStdString(options.fileName)).fileName());
  writer.setCreator(QStringLiteral("PV570 Studio"));

  // First the pages are only counted, then drawn with the count known.
  const PageMarks none;
  // The measuring run: no painter, empty marks and no progress callback. It returns where each
  // section starts and the page total.
  const PageMarks marks = Layout(writer, nullptr, content, lcd, options, none, {}).Run();
  QPainter painter;
  // The painter is begun only after measuring, so the drawing run starts on the writer's first
  // page.
  if (!painter.begin(&writer)) return Error{msg::kDocRenderFailed.str()};
  painter.setRenderHint(QPainter::Antialiasing);
  Layout(writer, &painter, content, lcd, options, marks, progress).Run();
  // end() finishes the PDF in the buffer; if it fails, no bytes are returned.
  if (!painter.end()) return Error{msg::kDocRenderFailed.str()};
  buffer.close();
  return bytes;
}

Status WriteProjectDocument(const std::string& path, const Project& project, const GlyphSource& glyphs,
                            const DocumentOptions& options, const DocumentProgress& progress) {
  auto bytes = RenderProjectDocument(project, glyphs, options, progress);
  // The error names the file ahead of the render error.
  if (!bytes) return Error{path + ": " + bytes.error()};
  // The PDF is complete in memory before anything is written, and the write is atomic.
  return WriteFileAtomically(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->constData()),
                                                            static_cast<size_t>(bytes->size())));
}

}  // namespace pv570
