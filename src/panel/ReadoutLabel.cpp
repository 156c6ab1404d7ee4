// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ReadoutLabel.h"

#include <QAccessibleWidget>

namespace pv570 {
namespace {

class ReadoutAccessible final : public QAccessibleWidget {
 public:
  explicit ReadoutAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    // Read at the moment it is asked for, so it is never stale.
    if (kind == QAccessible::Description) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* MakeReadoutAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(ReadoutLabel::staticMetaObject.className())) return nullptr;
  return new ReadoutAccessible(static_cast<ReadoutLabel*>(object));
}

}  // namespace

ReadoutLabel::ReadoutLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  // Before the first label is asked for its interface.
  static const bool installed = (QAccessible::installFactory(&MakeReadoutAccessible), true);
  (void)installed;
  setAccessibleName(caption);
}

}  // namespace pv570
