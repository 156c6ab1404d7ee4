// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's download against pv570-panel over a pseudo-terminal: what
// the panel receives, the no-answer box, giving up, cancelling, a refusing
// panel, quitting mid-download, the limit question and its repairs.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "app/document/EditorDocument.h"
#include "app/download/DownloadController.h"
#include "app/download/DownloadDialog.h"
#include "app/download/download_support.h"
#include "core/components/CRegister.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/image/ImageLayout.h"
#include "core/link/LinkMessages.h"
#include "core/protocol/ProtocolNames.h"
#include "core/serial/SerialMessages.h"
#include "core/serial/SerialPort.h"

namespace pv570::test {
namespace {

using namespace std::chrono_literals;

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

bool Ended(DownloadFixture& f) { return !f.w().downloads().running(); }

// The image the panel holds is the compiler's, byte for byte, with the
// completion mark; the driver goes when the panel runs another one, or
// when Ctrl is held (Ctrl+D always holds it).
TEST(EditorDownload, PanelReceivesTheCompiledImage) {
  struct Case {
    const char* name;
    bool ctrlD;
    bool panelHasDriver;
    int hardware;
    bool driverDue;
  };
  const Case cases[] = {
      {"panel already runs the driver", false, true, 1, false},
      {"Ctrl+D forces the driver", true, true, 1, true},
      {"panel runs another driver", false, false, 1, true},
      {"hardware version 2 takes its own driver file", false, false, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadFixture f;
    f.Open();
    std::vector<uint8_t> expected = f.MarkedImage();
    ASSERT_FALSE(expected.empty());
    if (c.hardware == 2) expected[image_header::kDriverVersion] = 2;
    const auto driver = LoadDriver(f.w().workspace().dataDir, kDriverFileName, 3);
    ASSERT_TRUE(driver.ok());
    std::vector<std::string> args = {"--hardware", std::to_string(c.hardware)};
    if (c.panelHasDriver) args.insert(args.end(), {"--protocol", "3", "--driver-version", std::to_string(driver->version)});
    auto panel = f.StartPanel(args);
    ASSERT_TRUE(panel);
    if (c.ctrlD) {
      ActivateWindow(&f.w());
      QTest::keyClick(&f.w(), Qt::Key_D, Qt::ControlModifier);
    } else {
      f.Download();
    }
    ASSERT_TRUE(f.w().downloads().running());
    ASSERT_TRUE(f.w().downloads().dialog());
    EXPECT_TRUE(f.w().downloads().dialog()->isModal());
    ASSERT_TRUE(WaitFor([&] { return Ended(f); }));
    EXPECT_EQ(panel->Wait(5s), 0);

    EXPECT_EQ(f.script->LastText(), Q(msg::DownloadDone(expected.size())));
    EXPECT_EQ(f.w().statusBar()->currentMessage(), Q(msg::DownloadDone(expected.size())));
    EXPECT_EQ(ReadOrEmpty(f.DumpFile("image.bin")), expected);
    EXPECT_EQ(!ReadOrEmpty(f.DumpFile("driver.bin")).empty(), c.driverDue);
    if (c.hardware == 2) {
      EXPECT_EQ(f.w().protocolPane()->text(), Q(std::string(ProtocolName(3))) + QStringLiteral(".2"));
    } else {
      EXPECT_EQ(f.w().protocolPane()->text(), QStringLiteral("PV570 V4"));
    }
    EXPECT_FALSE(f.w().document().isModified()) << "nothing was repaired";
  }
}

// The panel stays silent, then answers: the box stands while it is silent
// and closes by itself.
TEST(EditorDownload, NoAnswerBoxClosesWhenThePanelAnswers) {
  DownloadFixture f;
  f.Open();
  const auto driver = LoadDriver(f.w().workspace().dataDir, kDriverFileName, 3);
  ASSERT_TRUE(driver.ok());
  // The line's real pace keeps the link going for a second after the answer.
  auto panel = f.StartPanel({"--silent-first", "70", "--line-rate", "19200", "--protocol", "3", "--driver-version",
                             std::to_string(driver->version)});
  ASSERT_TRUE(panel);
  f.Download();
  QPointer<QMessageBox> box;
  ASSERT_TRUE(WaitFor([&] { return box = f.w().downloads().dialog()->noAnswerBox(); }));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("PV570 下位机无响应"));
  EXPECT_EQ(box->text(), QStringLiteral("通讯无响应!!!"));
  EXPECT_TRUE(box->isVisible());
  ASSERT_TRUE(WaitFor([&] { return !box; }));
  EXPECT_TRUE(f.w().downloads().running()) << "the box closed because the panel answered";
  ASSERT_TRUE(WaitFor([&] { return Ended(f); }));
  EXPECT_EQ(f.script->LastText(), Q(msg::DownloadDone(f.MarkedImage().size())));
  EXPECT_EQ(panel->Wait(5s), 0);  // it dumps what it holds once it has answered
  EXPECT_EQ(ReadOrEmpty(f.DumpFile("image.bin")), f.MarkedImage());
}

TEST(EditorDownload, ClosingTheNoAnswerBoxGivesUp) {
  DownloadFixture f;
  f.Open();
  auto panel = f.StartPanel({"--silent-first", "100000"});
  ASSERT_TRUE(panel);
  f.Download();
  QPointer<QMessageBox> box;
  ASSERT_TRUE(WaitFor([&] { return box = f.w().downloads().dialog()->noAnswerBox(); }));
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Ended(f); }, 2s));
  EXPECT_EQ(f.script->LastText(), QStringLiteral("本次通信失败!!!"));
  panel->Stop();
  EXPECT_FALSE(std::filesystem::exists(f.DumpFile("image.bin")));
}

// Cancel asks first and the link waits meanwhile; "取消" goes on, OK stops
// before the completion mark.
TEST(EditorDownload, CancellingStopsBeforeTheCompletionMark) {
  DownloadFixture f;
  f.Open();
  const auto driver = LoadDriver(f.w().workspace().dataDir, kDriverFileName, 3);
  ASSERT_TRUE(driver.ok());
  // 9600 bits a second: the image takes about two seconds.
  auto panel = f.StartPanel({"--line-rate", "9600", "--protocol", "3", "--driver-version",
                             std::to_string(driver->version)});
  ASSERT_TRUE(panel);
  f.Download();
  DownloadDialog* dialog = f.w().downloads().dialog();
  ASSERT_TRUE(dialog);
  QProgressBar* bar = dialog->progressBar();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("下载画面数据"));
  EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("取   消"));
  EXPECT_EQ(bar->maximum(), 10000);

  ASSERT_TRUE(WaitFor([&] { return bar->value() >= 2000; }));
  // While the question is open no frame goes out, so the bar stands still
  // (a frame already answered may still count once).
  int before = 0, after = 0;
  f.asker->onConfirm = [&](const QString&) {
    before = bar->value();
    QTest::qWait(400);
    after = bar->value();
    return false;
  };
  QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
  EXPECT_EQ(f.script->LastText(), QStringLiteral("确实要取消下载吗?"));
  EXPECT_LE(after - before, 1000) << "frames went out while the question was open";
  ASSERT_TRUE(f.w().downloads().running()) << "取消 goes on";
  ASSERT_TRUE(WaitFor([&] { return bar->value() > after; }, 2s));

  f.asker->onConfirm = [](const QString&) { return true; };
  QTest::keyClick(dialog, Qt::Key_Escape);
  ASSERT_TRUE(WaitFor([&] { return Ended(f); }, 2s));
  EXPECT_EQ(f.script->LastText(), QStringLiteral("确实要取消下载吗?")) << "a cancel shows no message";
  panel->Stop();
  EXPECT_FALSE(std::filesystem::exists(f.DumpFile("image.bin"))) << "the completion mark was sent";
}

// Every failure of the link is a message box, and the panel never gets the
// completion mark.
TEST(EditorDownload, LinkFailuresAreShown) {
  struct Case {
    std::vector<std::string> panelArgs;
    std::string message;
  };
  const Case cases[] = {
      {{"--refuse-write-always", "3"}, msg::kLinkTooManyRefusals.str()},
      {{"--silent-after", "4"}, msg::kLinkTimeout.str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    DownloadFixture f;
    f.Open();
    auto panel = f.StartPanel(c.panelArgs);
    ASSERT_TRUE(panel);
    f.Download();
    ASSERT_TRUE(WaitFor([&] { return Ended(f); }));
    EXPECT_EQ(f.script->LastText(), Q(c.message));
    EXPECT_FALSE(f.w().downloads().dialog());
    panel->Stop();
    EXPECT_FALSE(std::filesystem::exists(f.DumpFile("image.bin")));
  }
}

// A panel of hardware version 2 without its driver file: each reason is
// shown, then the wrong reply.
TEST(EditorDownload, AMissingHardwareDriverFileIsShown) {
  TempDir data;
  const std::string built = std::string(PV570_BUILD_BIN) + "/data/";
  for (const char* name : {"NorvaleP1.dat", "NorvaleC.dat", "NorvaleE.dat", "link.conf"}) {
    std::filesystem::create_symlink(built + name, data.File(name));
  }
  DownloadFixture f(data.path());
  f.Open();
  auto panel = f.StartPanel({"--hardware", "2"});
  ASSERT_TRUE(panel);
  f.Download();
  ASSERT_TRUE(WaitFor([&] { return Ended(f); }));
  const std::vector<QString> shown = f.Shown();
  const std::vector<QString> expected = {Q(msg::FileMissing(data.File("NorvaleP12.dat"))),
                                         Q(msg::kHardwareDriverFailed.str()), Q(msg::kWrongReply.str())};
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(std::vector<QString>(shown.end() - 3, shown.end()), expected);
  EXPECT_EQ(f.w().protocolPane()->text(), QStringLiteral("PV570 V4.5"));
  panel->Stop();
  EXPECT_FALSE(std::filesystem::exists(f.DumpFile("image.bin")));
}

TEST(EditorDownload, APortThatCannotOpenIsNamed) {
  DownloadFixture f;
  f.Open();
  ASSERT_TRUE(f.w().workspace().RememberPort("/dev/pv570-no-such-port").ok());
  f.Download();
  EXPECT_FALSE(f.w().downloads().running());
  EXPECT_TRUE(f.script->LastText().startsWith(Q(msg::PortOpenError("/dev/pv570-no-such-port"))))
      << f.script->LastText().toStdString();
  EXPECT_EQ(f.script->shown.back().caption, QStringLiteral("下载画面数据"));
}

// Quitting mid-download ends the link at once and frees the port.
TEST(EditorDownload, QuittingMidDownloadReleasesThePort) {
  DownloadFixture f;
  f.Open();
  auto panel = f.StartPanel({"--line-rate", "9600"});
  ASSERT_TRUE(panel);
  f.Download();
  ASSERT_TRUE(WaitFor([&] { return f.w().downloads().dialog()->progressBar()->value() >= 1000; }));
  QElapsedTimer took;
  took.start();
  f.w().close();
  f.window.reset();
  EXPECT_LT(took.elapsed(), 1000);
  auto again = SerialPort::Open(panel->device());
  EXPECT_TRUE(again.ok()) << (again.ok() ? "" : again.error());
  again = Error{"closed"};
  panel->Stop();
  EXPECT_FALSE(std::filesystem::exists(f.DumpFile("image.bin")));
}

// Limits entered the wrong way round: the compile's repairs become one undo
// step of the project, whatever the answer to the limit question; OK ends
// the command before any port is opened.
TEST(EditorDownload, LimitRepairsAreOneUndoStep) {
  DownloadFixture f;
  const std::string path = f.files.File("limits.json");
  const std::string json = R"({"format": "pv570-project", "version": 1, "protocol": 3,
    "screens": [{"number": 1, "components": [{"class": "CRegister", "x": 0, "y": 0,
      "limitsOn": 1, "inputHigh": 5, "inputLow": 10}]}]})";
  ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>(json.begin(), json.end())).ok());
  f.Open(path);
  ASSERT_TRUE(f.w().workspace().RememberPort("/dev/pv570-no-such-port").ok());
  auto reg = [&] { return dynamic_cast<CRegister*>(f.w().document().project().screens[0].components[0].get()); };
  f.script->confirms = {true};
  f.Download();
  EXPECT_EQ(f.script->LastText(), QStringLiteral("寄存器原始数据上下限输入有误，取消下载吗?"));
  EXPECT_EQ(f.script->shown.size(), 1u) << "OK ends the command: no port was opened";
  EXPECT_EQ(reg()->inputHigh, 11);
  EXPECT_EQ(f.w().document().undoStack().count(), 1);
  EXPECT_TRUE(f.w().document().isModified());
  f.w().document().undoStack().undo();
  EXPECT_EQ(reg()->inputHigh, 5);

  f.script->confirms = {false};  // send the repaired values
  f.Download();
  EXPECT_TRUE(f.script->LastText().startsWith(Q(msg::PortOpenError("/dev/pv570-no-such-port"))));
  EXPECT_EQ(reg()->inputHigh, 11);
}

// Not a pass mark: how long the GUI thread went without handling an event
// while a download ran at the line's real speed.
TEST(EditorDownload, LongestGuiGapDuringADownload) {
  DownloadFixture f;
  f.Open();
  auto panel = f.StartPanel({"--line-rate", "115200"});
  ASSERT_TRUE(panel);
  QElapsedTimer clock;
  qint64 last = 0, longest = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  clock.start();
  tick.start();
  // The command's compile, port and dialog run on the GUI thread before the
  // link starts; the gap while the link runs is measured apart from them.
  QElapsedTimer command;
  command.start();
  f.Download();
  const qint64 commandTook = command.nsecsElapsed();
  longest = 0;
  last = clock.nsecsElapsed();
  // A plain event loop: QTest's waiting sleeps between its turns, which
  // would be measured as gaps.
  QEventLoop loop;
  QObject::connect(&f.w().downloads(), &DownloadController::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  if (f.w().downloads().running()) loop.exec();
  tick.stop();
  ASSERT_TRUE(Ended(f));
  EXPECT_EQ(f.script->LastText(), Q(msg::DownloadDone(f.MarkedImage().size())));
  const auto ms = [](qint64 ns) { return double(ns / 1000) / 1000.0; };
  std::cout << "download at 115200 bit/s: the command took " << ms(commandTook)
            << " ms on the GUI thread before the link started; longest GUI gap while the link ran: " << ms(longest)
            << " ms over " << clock.elapsed() << " ms\n";
  RecordProperty("longest_gui_gap_us", int(longest / 1000));
}

}  // namespace
}  // namespace pv570::test
