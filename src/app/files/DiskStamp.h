// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a project's file was on disk when the editor last read or wrote it:
// its size, its time of change and a hash of its bytes. Another program (a
// second editor, a copy, a version control checkout) that changes the file
// afterwards leaves a different stamp; one that only touches it does not.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pv570 {

enum class DiskState { Same, Changed, Removed };

class DiskStamp {
 public:
  DiskStamp() = default;
  // Stamps the file as it is now (reading it for the hash); a file that
  // cannot be read stamps as missing.
  static DiskStamp Of(const QString& path);

  bool exists() const { return exists_; }
  // How the file at `path` is now against this stamp. A stamp of no file
  // finds every state Same: nothing was read that could have changed.
  DiskState Compare(const QString& path) const;
  // Two stamps of the same state of a file.
  bool operator==(const DiskStamp& other) const = default;

 private:
  bool exists_ = false;
  qint64 size_ = 0;
  QDateTime modified_;
  QByteArray hash_;
};

}  // namespace pv570
