// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/docks/CheckDock.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/document/EditorDocument.h"
#include "core/check/AddressListMessages.h"
#include "core/check/CheckMessages.h"
#include "core/check/ProjectCheck.h"

namespace pv570 {
namespace {

// Converts using the string's stored length, so the whole std::string is taken, including any
// embedded zero bytes, without scanning for a terminator.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Both ids are stored on the severity item in column 0, and Activate reads them back from there;
// rows have no other link to their finding.
constexpr int kScreenIdRole = Qt::UserRole;
constexpr int kComponentIdRole = Qt::UserRole + 1;

}  // namespace

// The table stays empty until the first Refresh: stale_ starts true, and the check runs on a
// document change only while the dock is visible, or later when it becomes visible.
CheckDock::CheckDock(EditorDocument& document, QWidget* parent)
    : QDockWidget(tr("检查"), parent), document_(document) {
  setObjectName(QStringLiteral("checkDock"));
  setAccessibleName(tr("检查"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);

  table_ = new QTableWidget(0, 3, body);
  table_->setAccessibleName(tr("检查结果"));
  table_->setHorizontalHeaderLabels({QString::fromUtf8(msg::kColumnSeverity.get()), QString::fromUtf8(msg::kColumnPosition.get()),
                                     QString::fromUtf8(msg::kColumnProblem.get())});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->setIconSize(QSize(16, 16));
  // Rows are six pixels taller than a line of the table's font; a 14-pixel font gives 20-pixel
  // rows.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  layout->addWidget(table_);

  summary_ = new QLabel(body);
  summary_->setAccessibleName(tr("检查摘要"));
  layout->addWidget(summary_);
  setWidget(body);

  // Both paths give Activate only the row, because the ids sit on column 0 whichever cell was hit.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Activate(row); });
  connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) { Activate(row); });
  // A check compiles the project: only while someone looks at it.
  connect(&document_, &EditorDocument::changed, this, [this] {
    stale_ = true;
    if (isVisible()) Refresh();
  });
  // Catches up on changes made while the dock was hidden, so a hidden dock never runs the check.
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && stale_) Refresh();
  });
}

void CheckDock::Refresh() {
  // Cleared first, so a change signalled while the check runs marks the table stale again.
  stale_ = false;
  const Project& project = document_.project();
  // A closed project gets an empty report: the table loses all rows and the summary describes no
  // findings.
  const CheckReport report = project.open ? CheckProject(project) : CheckReport{};
  QStyle* style = QApplication::style();
  const QIcon errorIcon = style->standardIcon(QStyle::SP_MessageBoxCritical);
  const QIcon warningIcon = style->standardIcon(QStyle::SP_MessageBoxWarning);

  // Dropping every row first deletes the previous report's items before the table is sized for the
  // new one.
  table_->setRowCount(0);
  table_->setRowCount(int(report.findings.size()));
  for (size_t i = 0; i < report.findings.size(); ++i) {
    const CheckFinding& f = report.findings[i];
    const bool error = f.severity == CheckSeverity::Error;
    auto* severity = new QTableWidgetItem(error ? errorIcon : warningIcon, QString::fromUtf8(SeverityLabel(f.severity)));
    severity->setData(kScreenIdRole, f.screenId);
    // Findings that are not on a component store 0, which findingActivated reads as the screen
    // itself.
    severity->setData(kComponentIdRole, f.place == CheckFinding::Place::Component ? f.componentId : 0u);
    table_->setItem(int(i), 0, severity);
    table_->setItem(int(i), 1, new QTableWidgetItem(FromUtf8(DescribePlace(f))));
    auto* reason = new QTableWidgetItem(FromUtf8(f.reason));
    reason->setToolTip(FromUtf8(DescribeFinding(f)));
    table_->setItem(int(i), 2, reason);
  }
  // Only the first two columns are fitted; the problem column takes the rest as the stretched last
  // section.
  table_->resizeColumnToContents(0);
  table_->resizeColumnToContents(1);

  summary_->setText(FromUtf8(SummarizeReport(report)));
}

void CheckDock::Activate(int row) {
  const QTableWidgetItem* item = table_->item(row, 0);
  if (!item) return;
  // A missing role reads as 0, like a finding with no screen.
  const uint32_t screenId = item->data(kScreenIdRole).toUInt();
  if (screenId == 0) return;  // the alarm list, the settings, the image: no place on a screen
  emit findingActivated(screenId, item->data(kComponentIdRole).toUInt());
}

}  // namespace pv570
