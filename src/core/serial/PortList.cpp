// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/serial/PortList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace pv570 {
namespace fs = std::filesystem;
namespace {

// The first line of a sysfs attribute, without the newline; empty when the
// file is missing.
std::string ReadAttribute(const fs::path& file) {
  // Only the first line is read. A file that is missing, unreadable or empty yields empty.
  // Trailing whitespace of any kind is stripped, so "0\n" becomes "0".
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

// Names compared with their numbers as numbers: ttyS2 < ttyS10.
bool NaturalLess(const std::string& a, const std::string& b) {
  // Walks both names in step. Runs of digits are compared by numeric value and all other
  // characters byte by byte.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
    const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
    if (da && db) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
      // Leading zeros are dropped, and a run of zeros alone trims to empty, that is zero. A longer
      // trimmed run is the larger number, so "2" vs "10" compares sizes 1 < 2 and ttyS2 sorts
      // first. Equal lengths fall back to string comparison, and runs such as "007" and "7" count
      // as equal so the scan goes on.
      const std::string ta = na.substr(std::min(na.find_first_not_of('0'), na.size()));
      const std::string tb = nb.substr(std::min(nb.find_first_not_of('0'), nb.size()));
      if (ta.size() != tb.size()) return ta.size() < tb.size();
      if (ta != tb) return ta < tb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // Once one name runs out, the name with fewer characters left is less, so a prefix sorts first.
  // Equal remainders give false.
  return a.size() - i < b.size() - j;
}

// The USB device above a tty's interface: the nearest folder that carries
// idVendor, at most a few levels up and never above the sysfs root.
std::optional<fs::path> UsbDeviceOf(const fs::path& device, const fs::path& root) {
  // Resolves the device symlink into its real sysfs path, so the prefix test against the canonical
  // root compares resolved paths. A broken link gives nullopt.
  std::error_code ec;
  fs::path dir = fs::canonical(device, ec);
  if (ec) return std::nullopt;
  const std::string top = root.string();
  // Looks at the interface folder and at most three parents, four folders in all. Leaving the
  // root's prefix ends the search.
  for (int level = 0; level < 4 && dir.has_parent_path(); ++level) {
    if (dir.string().compare(0, top.size(), top) != 0) return std::nullopt;
    if (fs::exists(dir / "idVendor", ec)) return dir;
    dir = dir.parent_path();
  }
  return std::nullopt;
}

}  // namespace

// A non-USB port shows its device path alone. A USB port adds the product name, or "USB" when
// there is none. The detail is the manufacturer and serial joined by ", ", or vendor:product IDs
// when both are empty. For example, product "Adapter" with IDs 1234 and 5678 gives "/dev/ttyUSB0
// Adapter (1234:5678)".
std::string SerialPortInfo::Description() const {
  std::string line = device;
  if (!usb) return line;
  std::string what = product.empty() ? "USB" : product;
  std::string detail = manufacturer;
  if (!serialNumber.empty()) detail += (detail.empty() ? "" : ", ") + serialNumber;
  if (detail.empty() && !vendorId.empty()) detail = vendorId + ":" + productId;
  line += "  " + what;
  if (!detail.empty()) line += " (" + detail + ")";
  return line;
}

// The root is made canonical first, so UsbDeviceOf can test prefixes against it. A missing root or
// a missing class/tty folder yields an empty list, not an error.
std::vector<SerialPortInfo> ListSerialPorts(const std::string& sysRoot) {
  std::vector<SerialPortInfo> ports;
  std::error_code ec;
  const fs::path root = fs::canonical(sysRoot, ec);
  if (ec) return ports;
  const fs::path classDir = root / "class" / "tty";
  fs::directory_iterator it(classDir, ec);
  if (ec) return ports;
  for (const fs::directory_entry& entry : it) {
    const fs::path tty = entry.path();
    const fs::path device = tty / "device";
    const fs::path driverLink = device / "driver";
    if (!fs::exists(driverLink, ec)) continue;  // virtual terminal or pseudo-terminal

    // The 8250 driver registers a fixed number of ports whether or not a
    // UART answers; one without hardware has type 0 (unknown).
    const std::string type = ReadAttribute(tty / "type");
    // A port with no type attribute is kept; only the literal "0" drops it.
    if (!type.empty() && type == "0") continue;

    SerialPortInfo info;
    const std::string name = tty.filename().string();
    // The node path is built from the class entry's name, not read from sysfs.
    info.device = "/dev/" + name;
    // The driver is named by the last component of the resolved driver link.
    info.driver = fs::canonical(driverLink, ec).filename().string();
    // Each USB attribute is read from the folder UsbDeviceOf found, and any that is missing stays
    // empty.
    if (const auto usbDevice = UsbDeviceOf(device, root)) {
      info.usb = true;
      info.product = ReadAttribute(*usbDevice / "product");
      info.manufacturer = ReadAttribute(*usbDevice / "manufacturer");
      info.serialNumber = ReadAttribute(*usbDevice / "serial");
      info.vendorId = ReadAttribute(*usbDevice / "idVendor");
      info.productId = ReadAttribute(*usbDevice / "idProduct");
    }
    ports.push_back(std::move(info));
  }
  // Sorted by device path in natural order, so the result does not depend on the order in which
  // the directory lists its entries.
  std::sort(ports.begin(), ports.end(),
            [](const SerialPortInfo& a, const SerialPortInfo& b) { return NaturalLess(a.device, b.device); });
  return ports;
}

// A single present port is chosen even when a different one is remembered. With several, the
// remembered port wins only if it is still present. No ports, or no match, give nullopt.
std::optional<std::string> ChooseDefaultPort(const std::vector<std::string>& present,
                                             const std::optional<std::string>& remembered) {
  if (present.size() == 1) return present.front();
  if (present.size() > 1 && remembered &&
      std::find(present.begin(), present.end(), *remembered) != present.end()) {
    return remembered;
  }
  return std::nullopt;
}

}  // namespace pv570
