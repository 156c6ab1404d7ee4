// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/pages_support.h"

#include <QStatusBar>
#include <algorithm>
#include <vector>

#include <QTest>

#include "app/binder/TextGridWidget.h"
#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "core/components/CUpLoadPic.h"

namespace pv570::test {

PageFixture::PageFixture(uint8_t protocol, ComponentKind kind, QPoint at) {
  // The project must exist before the window is shown and clicked, since the canvas click places
  // into it.
  NewProject(protocol);
  ShowActive(&w());
  // A picture is not chosen with the insert toggle: it is built from pixels and handed to the
  // canvas.
  if (kind == ComponentKind::Picture) {
    // 10 x 12 dots, lit on the diagonal.
    std::vector<uint8_t> rgb(10 * 12 * 3, 0);
    // Dot (i, i) starts at byte (i * 10 + i) * 3, e.g. i = 2 gives byte 66, and all three channels
    // become 255; rows 10 and 11 stay dark.
    for (int i = 0; i < 10; ++i) std::fill_n(rgb.begin() + (i * 10 + i) * 3, 3, uint8_t{255});
    auto picture = CUpLoadPic::FromPixels(project().profile(), {0, 0}, 10, 12, rgb);
    EXPECT_TRUE(picture);
    w().canvas()->StartPictureInsert(std::move(*picture));
  } else {
    w().components().ToggleInsert(kind);
  }
  // With an insert armed, this click places the component at `at`.
  Click(w().canvas(), at);
  // May be null; the tests check it before use.
  page = w().PageFor(kind);
}

const CBase& PageFixture::component() { return *project().CurrentScreen()->components.front(); }

QString PageFixture::status() { return w().statusBar()->currentMessage(); }

void PageFixture::Undo() { w().document().undoStack().undo(); }

int PageFixture::steps() { return w().document().undoStack().count(); }

void ClickCell(TextGridWidget* grid, int row, int column) {
  // Scrolling first keeps the cell inside the viewport, since the 64 rows do not all fit and
  // visualRect of a hidden row cannot be clicked.
  grid->scrollToItem(grid->item(row, column));
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace pv570::test
