// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CBase: what every component on a screen shares. Its place on the LCD (x, y
// in dots, the one position that is saved, sent and drawn from), the PLC
// address fields, and how it builds its download record (into a
// DownloadRecord that the compile run owns). Its rectangle on the editor canvas is computed from the position
// and the component's size, so the two can never disagree.
//
// Every derived class:
//  - sets `kind` in its constructors,
//  - describes its stored fields once, after the base record (kind, x, y),
//    in DescribeFields; its file record of every version and its JSON form
//    follow from that description (DescribedComponent.h),
//  - gives its canvas rectangle for a top-left corner in RectAt, from its
//    own size,
//  - gets Clone() and SameFields() from DescribedComponent, which compares
//    with the class's defaulted operator==.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/archive/JsonForward.h"
#include "core/components/ComponentKind.h"
#include "core/components/Geometry.h"
#include "core/components/CompileTables.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class ArchiveReader;
class ArchiveWriter;

// A component's identity within its project: given when the component enters
// the project (read, placed, pasted), kept by copies, never saved. Edit
// operations name components by it. 0 = none yet.
using ComponentId = uint32_t;

class CBase {
 public:
  // The base defaults, which depend on the selected protocol.
  explicit CBase(const ProtocolProfile& protocol);
  virtual ~CBase() = default;

  // Class name written into project files ("CChars", "CRegister", ...).
  virtual const char* ClassName() const = 0;
  // An exact copy of the stored fields; no download record.
  virtual std::unique_ptr<CBase> Clone() const = 0;
  // True when `other` is of the same class and holds the same fields (its
  // identity included): how an edit that changes nothing is told apart,
  // without writing either out.
  virtual bool SameFields(const CBase& other) const = 0;

  // File record and JSON form, both from the class's field description
  // (DescribedComponent.h); the base part is kind, x, y.
  virtual void Serialize(ArchiveWriter& ar) const = 0;
  virtual void Serialize(ArchiveReader& ar) = 0;
  virtual void ToJson(Json& j) const = 0;
  // Reads the fields present from the object `in`; absent ones keep their
  // current value. A value of the wrong type, range or shape is recorded in
  // `in` as a fault naming the field; the component is then partly read and
  // is to be thrown away. The caller refuses keys nobody took (Finish).
  virtual void ReadJson(JsonObjectIn& in) = 0;
  // ReadJson of a whole object: every key must be a field of this class.
  // `path` names the object in messages.
  Status FromJson(const Json& j, const std::string& path = {});
  // Calls `visit` with the field name and the GBK bytes of every stored text
  // (a list field once per entry), so that readers can hold texts to limits.
  using TextVisit = std::function<void(const char* field, const std::string& gbk)>;
  virtual void VisitTexts(const TextVisit& /*visit*/) const {}

  // The canvas rectangle (pixels) the component takes with its top-left
  // corner at (left, top), from its size.
  virtual Rect RectAt(int32_t left, int32_t top) const = 0;
  // The canvas rectangle at the component's position.
  Rect CanvasRect() const { return RectAt(DotsToPixels(x), DotsToPixels(y)); }

  ComponentKind Kind() const { return static_cast<ComponentKind>(kind); }

  // Download record, driven by the image compiler in this order:
  // CalcRecordLength, BuildRecord, EncodeText (texts into the character
  // tables, keys into the image list, pictures into the picture data), and,
  // once every component is encoded, RelocateText with the base of its kind.
  // Everything built goes into `out`, which belongs to the compile run: the
  // component itself is only read.
  virtual void CalcRecordLength(DownloadRecord& /*out*/) const {}
  // Base: `record` = recordLength zero bytes, then byte 0 = x, byte 1 = y.
  virtual void BuildRecord(DownloadRecord& out, RecordContext& context) const;
  // Fails, naming the character, when a text holds one the panel cannot
  // show; the compiler adds the screen and component.
  virtual Status EncodeText(DownloadRecord& /*out*/, CompileTables& /*tables*/) const { return {}; }
  virtual void RelocateText(DownloadRecord& /*out*/, uint16_t& /*offset*/) const {}
  // Kind, then the running address (big-endian), which then advances past
  // the record.
  void AppendDirectoryEntry(const DownloadRecord& built, std::vector<uint8_t>& image,
                            uint16_t& runningAddress) const;
  static void AppendRecord(const DownloadRecord& built, std::vector<uint8_t>& image) {
    image.insert(image.end(), built.record.begin(), built.record.end());
  }

  // Geometry operations shared by every component.
  bool HitTest(Point p) const { return CanvasRect().Contains(p); }
  bool IsInsideCanvas() const;
  // Moves the position so that the canvas rectangle sticks out neither left
  // nor top, and, as far as the size allows, neither right nor bottom.
  void ClampToCanvas();
  // Moves in drag steps of 9 pixels (4 dots) once the mouse is more than 8
  // pixels from the anchor; returns the rectangle to repaint.
  Rect DragBy(Point mouse, Point& anchor);
  // Clamps to the canvas when the component sticks out (after a change of
  // size or position). Returns true when it was clamped (the page then
  // shows the new position).
  bool Refresh();
  // Places the top-left corner at the canvas point (pixels, taken to the
  // nearest dot) and clamps: the component's place after a drop.
  void PlaceAt(int32_t left, int32_t top);
  // Appends index, column (x / 8) and row (y / 16) to a sort list.
  void AppendSortKey(std::vector<uint8_t>& list, uint8_t index) const;

  // The base record, first in every component's: kind, x, y. The kind is
  // kept as read, in files and JSON alike; a kind that is not the class's is
  // refused when the project is compiled.
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    d.Field("kind", self.kind);
    d.Field("x", self.x);
    d.Field("y", self.y);
  }

  ComponentId id = 0;
  uint8_t kind = 0;
  uint8_t paramIndex = 0;
  uint8_t subAddress = 0;
  uint8_t areaIndex = 0;
  uint16_t address = 0;
  uint8_t decimalMode = 1;
  uint8_t station = 1;
  uint8_t valueFormat = 0;
  uint8_t regCount = 1;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t doubleSize = 0;
  uint8_t inverse = 0;
  uint8_t signedFlag = 0;

 protected:
  CBase(const CBase&) = default;
  CBase& operator=(const CBase&) = default;

 public:
  // The base's fields alone (the classes' defaulted comparisons build on
  // it); compare components with SameFields.
  bool operator==(const CBase&) const = default;
};

// Orders a sort list of (index, column, row) triples by row, then column,
// keeping the order of equal keys, and leaves only the indexes. A list whose
// length is not a multiple of 3 is left unchanged and reported ("排序出错").
bool SortByRowColumn(std::vector<uint8_t>& list);

}  // namespace pv570
