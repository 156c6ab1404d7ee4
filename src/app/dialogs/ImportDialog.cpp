// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/ImportDialog.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace pv570 {
namespace {

constexpr int kFull = 10000;
// The bar runs to the end in about a third of a second: the conversion
// itself takes no time worth showing, but the user sees it happen.
constexpr int kStep = 500;
constexpr int kStepMs = 15;

}  // namespace

ImportDialog::ImportDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("导入旧的工程文件"));
  setAccessibleName(windowTitle());

  progress_ = new QProgressBar(this);
  progress_->setRange(0, kFull);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->setAccessibleName(tr("转换进度"));
  text_ = new QLabel(this);
  text_->setAccessibleName(tr("转换状态"));
  text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(tr("正在转换旧的工程数据...........")));

  auto* buttons = new QDialogButtonBox(this);
  start_ = buttons->addButton(tr("开始转换"), QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton(tr("取   消"), QDialogButtonBox::RejectRole);
  start_->setDefault(true);
  // The buttons' own accept would close before the bar has run.
  disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
  connect(start_, &QPushButton::clicked, this, &ImportDialog::Start);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progress_);
  layout->addWidget(text_);
  layout->addSpacing(6);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());

  steps_.setInterval(kStepMs);
  connect(&steps_, &QTimer::timeout, this, &ImportDialog::Step);
}

void ImportDialog::Start() {
  start_->setEnabled(false);
  cancel_->setEnabled(false);
  text_->setText(tr("正在转换旧的工程数据..........."));
  steps_.start();
}

void ImportDialog::Step() {
  progress_->setValue(std::min(kFull, progress_->value() + kStep));
  if (progress_->value() < kFull) return;
  steps_.stop();
  accept();
}

}  // namespace pv570
