// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/download/DownloadDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ask/Asker.h"
#include "app/ask/MessageBoxes.h"
#include "app/download/LinkBridge.h"
#include "core/link/LinkMessages.h"

namespace pv570 {
namespace {

// Matches the 0..10000 range of the positions the bridge reports, so a position goes into the bar
// unscaled; 5000 shows the bar half full.
constexpr int kFullProgress = 10000;

}  // namespace

DownloadDialog::DownloadDialog(LinkBridge& bridge, Asker& asker, QWidget* parent)
    : QDialog(parent), bridge_(bridge), asker_(asker) {
  setWindowTitle(QString::fromUtf8(msg::kDownloadCaption.get()));
  setAccessibleName(windowTitle());
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setModal(true);

  text_ = new QLabel(QString::fromUtf8(msg::kDownloading.get()), this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, kFullProgress);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  bar_->setAccessibleName(tr("下载进度"));
  text_->setBuddy(bar_);
  cancel_ = new QPushButton(QString::fromUtf8(msg::kCancelButton.get()), this);
  cancel_->setAccessibleName(cancel_->text());
  // Enter presses it too.
  cancel_->setDefault(true);
  cancel_->setAutoDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->setSpacing(10);
  layout->addWidget(text_);
  layout->addWidget(bar_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addStretch();
  layout->addLayout(buttons);
  setFixedSize(320, 120);

  connect(cancel_, &QPushButton::clicked, this, &DownloadDialog::AskCancel);
  // Several positions may be folded into one signal, so the slot reads the bridge's latest
  // position instead of taking a value from the signal.
  connect(&bridge_, &LinkBridge::progressed, this, [this] { bar_->setValue(bridge_.position()); });
  connect(&bridge_, &LinkBridge::noAnswer, this, &DownloadDialog::ShowNoAnswer);
  connect(&bridge_, &LinkBridge::panelAnswered, this, [this] {
    panelAnswered_ = true;
    CloseNoAnswer();
  });
}

DownloadDialog::~DownloadDialog() = default;

// Escape and the close button go through the same question as the button, so the dialog never
// closes by itself; only Finish closes it.
void DownloadDialog::reject() { AskCancel(); }

void DownloadDialog::AskCancel() {
  // Returns at once while the question is open, or once a Finish is waiting, so a second question
  // never opens.
  if (asking_ || finishPending_) return;
  asking_ = true;
  // The link waits before its next frame until the question is answered.
  bridge_.Pause();
  const bool cancel = asker_.Confirm(this, QString::fromUtf8(msg::kDownloadCaption.get()),
                                     QString::fromUtf8(msg::kConfirmCancelDownload.get()));
  // Cancel only sets the flag; Resume follows whatever the answer is, so the blocked session wakes
  // and sees the flag at its next look.
  if (cancel) bridge_.Cancel();
  bridge_.Resume();
  asking_ = false;
  // A Finish that came while the question was open was put off; it runs now, so the dialog closes
  // only after the question has gone.
  if (finishPending_) {
    finishPending_ = false;
    Finish();
  }
}

void DownloadDialog::ShowNoAnswer() {
  if (noAnswer_ || finishPending_) return;
  // Cleared so an answer from an earlier silence does not stop this box from giving up when the
  // user closes it.
  panelAnswered_ = false;
  auto* box = new QMessageBox(QMessageBox::Information, QString::fromUtf8(msg::kNoAnswerCaption.get()),
                              QString::fromUtf8(msg::kNoAnswer.get()), QMessageBox::Ok, this);
  // The box deletes itself once closed; noAnswer_ is a QPointer, so it then reads null.
  box->setAttribute(Qt::WA_DeleteOnClose);
  NameStandardButtons(*box);
  box->setAccessibleName(box->windowTitle());
  noAnswer_ = box;
  connect(box, &QMessageBox::finished, this, [this] {
    // Closed by the user while the panel is still silent: give up.
    if (!panelAnswered_) bridge_.GiveUp();
  });
  box->open();
}

void DownloadDialog::CloseNoAnswer() {
  if (!noAnswer_) return;
  // Cleared before done() so a later silence can open a new box; callers set panelAnswered_ first,
  // so the finished handler gives nothing up.
  QMessageBox* box = noAnswer_;
  noAnswer_ = nullptr;
  box->done(QMessageBox::Ok);
}

void DownloadDialog::Finish() {
  if (asking_) {
    finishPending_ = true;
    return;
  }
  panelAnswered_ = true;  // the link is over: closing the box gives nothing up
  CloseNoAnswer();
  // Sets the final position here, because a queued progressed signal may not have arrived yet.
  bar_->setValue(bridge_.position());
  done(QDialog::Accepted);
  // Emitted last, because the controller's Report, reached through this signal, hides and deletes
  // the dialog.
  emit closed();
}

}  // namespace pv570
