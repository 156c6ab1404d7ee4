// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/AboutDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/widgets/Artwork.h"

namespace pv570 {

// The dialog is laid out as one row: the logo, a column of texts, and the OK button.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("关于 PV570"));
  auto* picture = new QLabel(this);
  // DrawLogo renders the logo at 120 by 90 pixels.
  picture->setPixmap(DrawLogo(QSize(120, 90)));
  picture->setAccessibleName(QStringLiteral("PV570"));
  auto* name = new QLabel(tr("PV570 上位机画面设置工具"), this);
  auto* version = new QLabel(tr("版本号：V4.8.2"), this);
  auto* licence = new QLabel(
      tr("本程序是自由软件：您可以依据 GNU 通用公共许可证第 3 版或（任选）更新版本再发布和修改它。"
         "本程序不提供任何担保。<br>面板字体取自 GNU Unifont（GPL-2.0-or-later）。<br>"
         "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">GPL-3.0-or-later</a>"),
      this);
  licence->setWordWrap(true);
  // Rich text makes <br> break lines and the anchor a link, and setOpenExternalLinks opens the
  // link in the system browser.
  licence->setTextFormat(Qt::RichText);
  licence->setOpenExternalLinks(true);
  // Word wrap with a minimum width keeps the long licence text from making the dialog tall and
  // narrow.
  licence->setMinimumWidth(320);
  licence->setAccessibleName(tr("许可证"));
  auto* ok = new QPushButton(tr("确定"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* texts = new QVBoxLayout;
  texts->addWidget(name);
  texts->addWidget(version);
  texts->addWidget(licence);
  texts->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(picture);
  row->addLayout(texts);
  // The button is top-aligned so it stays level with the name instead of centring on the row.
  row->addWidget(ok, 0, Qt::AlignTop);
  setLayout(row);
}

SplashWindow::SplashWindow(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // The window deletes itself when closed, so the caller need not keep or free it.
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(QStringLiteral("PV570"));
  resize(360, 240);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The window is centred in the primary screen's available area; with no primary screen it
    // stays where it was created.
    move(screen->availableGeometry().center() - rect().center());
  }
  // The timer's context is this widget, so it never fires after an earlier close has deleted the
  // window.
  QTimer::singleShot(kShowMilliseconds, this, &QWidget::close);
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The logo is redrawn at the widget's current size on every paint.
  painter.drawPixmap(0, 0, DrawLogo(size()));
}

// Any key press closes the splash at once.
void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }
void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace pv570
