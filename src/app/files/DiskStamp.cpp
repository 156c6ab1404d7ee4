// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/DiskStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace pv570 {
namespace {

QByteArray HashOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result();
}

}  // namespace

DiskStamp DiskStamp::Of(const QString& path) {
  DiskStamp stamp;
  const QFileInfo info(path);
  if (!info.isFile()) return stamp;
  stamp.hash_ = HashOf(path);
  if (stamp.hash_.isEmpty()) return stamp;
  stamp.exists_ = true;
  stamp.size_ = info.size();
  stamp.modified_ = info.lastModified();
  return stamp;
}

DiskState DiskStamp::Compare(const QString& path) const {
  if (!exists_) return DiskState::Same;
  const QFileInfo info(path);
  if (!info.exists()) return DiskState::Removed;
  if (info.size() != size_) return DiskState::Changed;
  // The time alone could miss a write within its grain (a few
  // milliseconds on some disks) and would call a file only touched
  // changed: the bytes decide, and a project is small enough to hash.
  return HashOf(path) == hash_ ? DiskState::Same : DiskState::Changed;
}

}  // namespace pv570
