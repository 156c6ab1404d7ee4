// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress dialog of a download ("下载画面数据"): the text
// "正在下载画面数据......", a progress bar over 0..10000 fed by the link,
// and "取   消". The Cancel button, Enter, Escape and the window's close
// button all ask "确实要取消下载吗?" while the link is paused; OK cancels.
//
// While the panel does not answer, the box "通讯无响应!!!" captioned
// "PV570 下位机无响应" stands over the dialog: closing it gives up, and it
// closes itself as soon as the panel answers.
//
// The dialog only shows and asks: the DownloadController owns the link and
// closes the dialog (Finish) when the link has ended.

#include <QDialog>
#include <QPointer>

class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace pv570 {

class Asker;
class LinkBridge;

class DownloadDialog final : public QDialog {
  Q_OBJECT

 public:
  DownloadDialog(LinkBridge& bridge, Asker& asker, QWidget* parent);
  ~DownloadDialog() override;

  QProgressBar* progressBar() const { return bar_; }
  QPushButton* cancelButton() const { return cancel_; }
  // The no-answer box while it is shown, else nullptr.
  QMessageBox* noAnswerBox() const { return noAnswer_; }
  // True while the cancel question is open.
  bool asking() const { return asking_; }

  // The link has ended: closes the no-answer box without giving up, then the
  // dialog. Waits for an open cancel question to be answered first.
  void Finish();

  // Escape and the close button come here.
  void reject() override;

 signals:
  // The dialog has closed after Finish.
  void closed();

 private:
  void AskCancel();
  void ShowNoAnswer();
  void CloseNoAnswer();

  LinkBridge& bridge_;
  Asker& asker_;
  QLabel* text_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPointer<QMessageBox> noAnswer_;
  bool asking_ = false;
  bool finishPending_ = false;
  bool panelAnswered_ = false;
};

}  // namespace pv570
