#include "app/pages/FitCaptions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace pv570 {
namespace {

// A control keeps at least this much when its label takes room from it.
constexpr int kMinControlWidth = 40;
// Room left free at a group box's right frame.
constexpr int kFrameMargin = 4;

QString CaptionOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->wordWrap() ? QString() : label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return qobject_cast<QToolButton*>(w) ? QString() : button->text();
  return {};
}

void Fit(QWidget* w) {
  QWidget* parent = w->parentWidget();
  const int need = w->sizeHint().width() - w->width();
  if (need <= 0 || !parent) return;
  const QRect was = w->geometry();
  const QRect want = was.adjusted(0, 0, need, 0);
  QList<QWidget*> blockers;
  for (QObject* child : parent->children()) {
    auto* other = qobject_cast<QWidget*>(child);
    // Controls sharing the caption's place take turns with it.
    if (!other || other == w || other->isWindow() || other->geometry().intersects(was)) continue;
    if (other->geometry().intersects(want)) blockers << other;
  }
  const bool inside = want.right() <= parent->width() - kFrameMargin;
  auto* label = qobject_cast<QLabel*>(w);
  if (inside && blockers.isEmpty()) {
    w->setGeometry(want);
    return;
  }
  if (inside && label && blockers.size() == 1 && blockers.front() == label->buddy()) {
    QWidget* control = label->buddy();
    QRect room = control->geometry();
    room.setLeft(std::max(room.left(), want.right() + 1));
    if (room.width() >= kMinControlWidth) {
      control->setGeometry(room);
      w->setGeometry(want);
      return;
    }
  }
  // No room: the end of the text gives way to "...", and the tool tip
  // shows it whole.
  const QString text = CaptionOf(w);
  const int room = w->fontMetrics().horizontalAdvance(text) - need;
  const QString shortened = w->fontMetrics().elidedText(text, Qt::ElideRight, std::max(room, 0));
  if (w->toolTip().isEmpty()) w->setToolTip(text);
  if (label) {
    label->setText(shortened);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(shortened);
  }
}

}  // namespace

bool CaptionFits(const QWidget* caption) { return caption->sizeHint().width() <= caption->width(); }

void FitCaptions(QWidget* page) {
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (w->parentWidget() && w->parentWidget()->layout()) continue;
    if (!CaptionOf(w).isEmpty()) Fit(w);
  }
}

}  // namespace pv570
