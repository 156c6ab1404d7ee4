// SPDX-License-Identifier: GPL-3.0-or-later
// mkicon SVG OUTDIR SIZE...: draws the application icon at each size as
// OUTDIR/SIZExSIZE/pv570.png, the layout of the hicolor icon theme.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: mkicon SVG OUTDIR SIZE...\n");
    return 2;
  }
  // The renderer needs no window system; the offscreen platform keeps a
  // build machine without a display happy.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "mkicon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "mkicon: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QString dir = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = dir + QStringLiteral("/pv570.png");
    if (!QDir().mkpath(dir) || !image.save(file)) {
      std::fprintf(stderr, "mkicon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
