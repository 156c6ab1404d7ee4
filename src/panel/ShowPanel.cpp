// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ShowPanel.h"
#include "panel/PanelLanguage.h"

#include <QApplication>
#include <QTimer>
#include <iostream>
#include <thread>

#include "core/files/FileMessages.h"
#include "core/image/ImageMapMessages.h"
#include "panel/ModbusPoller.h"
#include "panel/VirtualPanelWindow.h"

namespace pv570 {
namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Shows the window until it is closed, `stop` is set (a signal, which only
// sets the flag) or, with a screenshot asked for, the picture is taken.
// Returns whether the screenshot (if any) was written.
bool RunWindow(QApplication& app, VirtualPanelWindow& window, const ShowSetup& setup, std::atomic<bool>& stop) {
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &app, [&] {
    if (stop.load()) app.quit();
  });
  watch.start(100);

  window.show();
  bool pictureFailed = false;
  if (setup.screenshot) {
    QTimer::singleShot(800, &window, [&] {
      if (!window.grab().save(FromUtf8(*setup.screenshot))) {
        std::cerr << "pv570-panel: " << msg::WriteFileError(*setup.screenshot) << '\n';
        pictureFailed = true;
      }
      app.quit();
    });
  }
  app.exec();
  return !pictureFailed;
}

}  // namespace

int RunWithWindow(int& argc, char** argv, const ShowSetup& setup, Transport& line, PanelSimulator& panel,
                  PanelServeOptions options, std::atomic<bool>& stop) {
  QApplication app(argc, argv);
  if (Status language = UsePanelWindowLanguage(MessageLanguage()); !language) {
    std::cerr << "pv570-panel: " << language.error() << '\n';
  }
  qRegisterMetaType<std::vector<uint8_t>>("std::vector<uint8_t>");
  VirtualPanelWindow window;
  window.SetNote(VirtualPanelWindow::tr("下载到 %1").arg(FromUtf8(setup.device)));
  if (setup.characters) window.SetCharacterSet(*setup.characters);
  if (setup.image) (void)window.ShowImage(*setup.image, FromUtf8(setup.imageName));

  DownloadRelay relay;
  QObject::connect(
      &relay, &DownloadRelay::imageReceived, &window,
      [&window, &setup](const std::vector<uint8_t>& image) {
        const QString origin = VirtualPanelWindow::tr("%1的下载").arg(FromUtf8(setup.device));
        if (Status shown = window.ShowImage(image, origin); !shown) {
          std::cerr << "pv570-panel: " << msg::NotAnImage(setup.device, shown.error()) << std::endl;
        }
      },
      Qt::QueuedConnection);

  // The window stays for the next download, so the loop does too.
  options.untilCompletion = false;
  const auto summary = options.onCompletion;
  options.onCompletion = [&] {
    if (summary) summary();
    const auto received = panel.image();
    emit relay.imageReceived(std::vector<uint8_t>(received.begin(), received.end()));
  };
  Status served = Status::Ok();
  std::thread serving([&] {
    served = ServePanel(line, panel, options, stop);
    // A line that failed under an open window is told there, not only at the end.
    if (!served && !stop.load()) {
      QMetaObject::invokeMethod(
          &window, [&window, text = served.error()] { window.SetNote(FromUtf8(text)); }, Qt::QueuedConnection);
    }
  });

  const bool pictureTaken = RunWindow(app, window, setup, stop);
  stop.store(true);
  serving.join();
  if (!served) {
    std::cerr << "pv570-panel: " << served.error() << '\n';
    return 1;
  }
  return pictureTaken ? 0 : 1;
}

int RunWindowOnline(int& argc, char** argv, const ShowSetup& setup, OnlineLink link, const std::string& wordOrder,
                    std::atomic<bool>& stop) {
  QApplication app(argc, argv);
  if (Status language = UsePanelWindowLanguage(MessageLanguage()); !language) {
    std::cerr << "pv570-panel: " << language.error() << '\n';
  }
  VirtualPanelWindow window;
  if (setup.characters) window.SetCharacterSet(*setup.characters);
  if (Status shown = window.ShowImage(*setup.image, FromUtf8(setup.imageName)); !shown) {
    std::cerr << "pv570-panel: " << msg::NotAnImage(setup.imageName, shown.error()) << '\n';
    return 1;
  }
  auto state = LinkStateOf(link);
  window.GoOnline(new ModbusPoller(std::move(link.source), std::move(state)), FromUtf8(wordOrder));
  const bool pictureTaken = RunWindow(app, window, setup, stop);
  // The worker ends with the window, after the request under way.
  return pictureTaken ? 0 : 1;
}

}  // namespace pv570
