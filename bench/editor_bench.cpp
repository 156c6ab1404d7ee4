// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's own speed: start-up to the first painted window with the
// sample project, a full repaint of a canvas holding every kind, opening a
// project of 1,000 screens (screen list included) and drag updates per
// second, the status bar's image gauge (one compile of the sample project,
// the longest pause it can put between two events) and a keystroke typed
// into the screen page (edit, undo step, repaint). Runs under the offscreen
// platform when there is no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>
#include <QElapsedTimer>
#include <QAction>
#include <cstdlib>
#include <filesystem>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/views/ImageGaugePane.h"
#include "app/pages/ScreenPage.h"
#include "app/MainWindow.h"
#include "app/files/ProjectFiles.h"
#include "app/views/ScreenListView.h"
#include "core/components/ComponentFactory.h"
#include "core/project/ProjectFile.h"
#include "core/workspace/Workspace.h"

namespace pv570 {
namespace {

const ComponentKind kKinds[] = {ComponentKind::Text,  ComponentKind::Register, ComponentKind::Light,
                                ComponentKind::FunctionKey, ComponentKind::Bar, ComponentKind::Trend,
                                ComponentKind::DynamicText};

std::string ScratchConfig() {
  static const std::string dir = [] {
    auto path = std::filesystem::temp_directory_path() / "pv570-editor-bench";
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return dir;
}

Workspace BenchWorkspace() {
  PathEnvironment env;
  env.getEnv = [](const std::string& name) -> std::optional<std::string> {
    if (name == "PV570_CONFIG_DIR") return ScratchConfig();
    return std::nullopt;
  };
  env.executableDir = PV570_BUILD_BIN;
  return Workspace::Load(std::nullopt, env);
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// A window whose current screen holds one component of every kind.
std::unique_ptr<MainWindow> WindowWithEveryKind() {
  auto window = std::make_unique<MainWindow>(BenchWorkspace());
  Workspace ws = BenchWorkspace();
  auto project = ws.NewProject(3);
  const std::string path = ScratchConfig() + "/every-kind.kdp";
  CMainView& screen = *project->CurrentScreen();
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    const Point at{int(i % 4) * 108, int(i / 4) * 72};
    screen.AddComponent(CreateComponentAt(kKinds[i], at, project->profile(), "\xD6\xD0\xCE\xC4 text"), at);
  }
  (void)SaveProjectFile(path, *project);
  window->files().OpenFile(QString::fromStdString(path));
  window->show();
  return window;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  const QString demo = QStringLiteral(PV570_SOURCE_DIR "/examples/demo.json");
  for (auto _ : state) {
    MainWindow window(BenchWorkspace());
    window.files().OpenFile(demo);
    window.show();
    QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted.cacheKey());
  }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_RepaintCanvasEveryKind(benchmark::State& state) {
  auto window = WindowWithEveryKind();
  QWidget* canvas = window->canvas();
  for (auto _ : state) {
    QPixmap painted = canvas->grab();
    benchmark::DoNotOptimize(painted.cacheKey());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RepaintCanvasEveryKind)->Unit(benchmark::kMicrosecond);

void BM_Open1000Screens(benchmark::State& state) {
  Workspace ws = BenchWorkspace();
  auto project = ws.NewProject(3);
  for (uint16_t n = 2; n <= 1000; ++n) project->InsertScreen(n, "screen");
  for (CMainView& screen : project->screens) {
    for (int i = 0; i < 10; ++i) {
      const Point at{(i % 5) * 80, (i / 5) * 60};
      screen.AddComponent(CreateComponentAt(kKinds[i % 7], at, project->profile(), "text"), at);
    }
  }
  project->currentIndex = 0;
  const std::string path = ScratchConfig() + "/large.kdp";
  (void)SaveProjectFile(path, *project);
  MainWindow window(BenchWorkspace());
  for (auto _ : state) {
    if (!window.files().OpenFile(QString::fromStdString(path))) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(window.screenList()->rowCount());
  }
}
BENCHMARK(BM_Open1000Screens)->Unit(benchmark::kMillisecond);

void BM_DragUpdates(benchmark::State& state) {
  auto window = WindowWithEveryKind();
  CanvasWidget* canvas = window->canvas();
  const QPoint start(200, 100);  // on the trend graph
  SendMouse(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    // Back and forth by one drag step, each move redrawn.
    const QPoint p = start + QPoint((step++ % 2) ? 0 : 9, 0);
    SendMouse(canvas, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    QPixmap painted = canvas->grab();  // the full redraw a move causes
    benchmark::DoNotOptimize(painted.cacheKey());
  }
  SendMouse(canvas, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragUpdates)->Unit(benchmark::kMicrosecond);

// A rubber band drawn across the whole screen of every kind and back, at
// 1x and 4x: each move selects what the band encloses (the page, the
// commands and the canvas follow) and the canvas is painted again, as the
// window paints it (repaint, into the window's backing store; a grab() of a
// 4x canvas would time the allocation of a 1728 x 576 pixmap instead). The
// "updates_per_second" counter is the figure to hold against 60.
void BM_RubberBandUpdates(benchmark::State& state) {
  auto window = WindowWithEveryKind();
  CanvasWidget* canvas = window->canvas();
  const int zoom = int(state.range(0));
  canvas->SetZoom(zoom);
  const QPoint start(431 * zoom, 143 * zoom);  // the bottom-right corner: empty
  SendMouse(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    // 24 moves from the corner to the top-left and back, sweeping every component in and out.
    const int k = step++ % 48;
    const int t = k < 24 ? k : 48 - k;
    const QPoint p = start - QPoint(431 * zoom * t / 24, 143 * zoom * t / 24);
    SendMouse(canvas, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    QApplication::processEvents();
    canvas->repaint();
  }
  SendMouse(canvas, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
  state.counters["updates_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RubberBandUpdates)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

std::unique_ptr<MainWindow> WindowWithSample() {
  auto window = std::make_unique<MainWindow>(BenchWorkspace());
  window->files().OpenFile(QStringLiteral(PV570_SOURCE_DIR "/examples/demo.json"));
  window->show();
  return window;
}

void BM_GaugeMeasure(benchmark::State& state) {
  auto window = WindowWithSample();
  for (auto _ : state) {
    window->gaugePane()->Measure();
    benchmark::DoNotOptimize(window->gaugePane()->gauge().imageBytes);
  }
  state.counters["image_bytes"] = double(window->gaugePane()->gauge().imageBytes);
}
BENCHMARK(BM_GaugeMeasure)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeInScreenPage(benchmark::State& state) {
  auto window = WindowWithSample();
  QLineEdit* edit = window->screenPage()->descriptionEdit();
  edit->setFocus();
  edit->end(false);
  int typed = 0;
  for (auto _ : state) {
    // Letters in, and out again every 20, so the text stays within its limit.
    const bool erase = (typed++ / 20) % 2 == 1;
    const int key = erase ? Qt::Key_Backspace : Qt::Key_A;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, erase ? QString() : QStringLiteral("a"));
    QApplication::sendEvent(edit, &press);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeInScreenPage)->Unit(benchmark::kMicrosecond);

// A click that places a text, shown: the insert command, the click on the
// canvas, the events it posts and the whole window painted again. Against it,
// the undo that takes the text away, shown the same way.
void PlaceOrUndo(benchmark::State& state, bool timePlacement) {
  auto window = WindowWithSample();
  CanvasWidget* canvas = window->canvas();
  QUndoStack& undo = window->document().undoStack();
  QAction* insertText = window->action(Command::InsertText);
  const QPoint at(100, 60);
  auto place = [&] {
    insertText->trigger();
    SendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab().cacheKey());
  };
  auto takeBack = [&] {
    undo.undo();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab().cacheKey());
  };
  for (auto _ : state) {
    if (timePlacement) {
      place();
      state.PauseTiming();
      takeBack();
      state.ResumeTiming();
    } else {
      state.PauseTiming();
      place();
      state.ResumeTiming();
      takeBack();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_PlaceText(benchmark::State& state) { PlaceOrUndo(state, true); }

// The first text placed in a window opened a moment ago (a quarter of a
// second, quicker than a hand reaches for the tool bar): its page is shown
// for the first time.
void BM_PlaceFirstText(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto window = WindowWithSample();
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 250) QApplication::processEvents(QEventLoop::AllEvents, 10);
    state.ResumeTiming();
    window->action(Command::InsertText)->trigger();
    SendMouse(window->canvas(), QEvent::MouseButtonPress, QPoint(100, 60), Qt::LeftButton, Qt::LeftButton);
    SendMouse(window->canvas(), QEvent::MouseButtonRelease, QPoint(100, 60), Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab().cacheKey());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlaceFirstText)->Unit(benchmark::kMillisecond);
void BM_UndoPlacedText(benchmark::State& state) { PlaceOrUndo(state, false); }
BENCHMARK(BM_PlaceText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoPlacedText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pv570

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
