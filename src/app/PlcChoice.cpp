/*
 * Lets the user pick a protocol code from the driver file's list in a one-column input dialog.
 * Each row shows the trimmed protocol name and then its code in brackets, for example "Name (3)".
 * The row whose code equals `current` is preselected; if none matches, the first row is.
 */
#include "app/PlcChoice.h"

#include <QInputDialog>
#include <QStringList>

#include "core/protocol/ProtocolNames.h"

namespace pv570 {

std::optional<uint8_t> RunPlcChoice(QWidget* parent, const DriverList& drivers, uint8_t current) {
  QStringList names;
  int currentRow = 0;
  for (size_t i = 0; i < drivers.available.size(); ++i) {
    const uint8_t code = drivers.available[i];
    const auto name = ProtocolName(code);
    names << QString::fromUtf8(name.data(), qsizetype(name.size())).trimmed() + QStringLiteral(" (%1)").arg(code);
    if (code == current) currentRow = int(i);
  }
  bool ok = false;
  const QString chosen =
      QInputDialog::getItem(parent, QStringLiteral("PLC选择"), QStringLiteral("PLC类型:"), names, currentRow, false, &ok);
  if (!ok) return std::nullopt;
  // The list is not editable, so the chosen text is one of `names`; its row is also its index in
  // `drivers.available`.
  const qsizetype row = names.indexOf(chosen);
  if (row < 0) return std::nullopt;
  return drivers.available[size_t(row)];
}

}  // namespace pv570
