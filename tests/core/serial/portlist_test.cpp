// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/serial/PortList.h"
#include "support/datafiles_support.h"

namespace pv570::test {
namespace {
namespace fs = std::filesystem;

// A folder laid out like /sys with the links a kernel makes: class/tty/<name>
// leads to the tty's folder, whose "device" leads to the port's device and
// its "driver" to the driver that owns it.
class FakeSysfs {
 public:
  // Every path handed to Attribute and Tty is taken relative to this root, and the tests pass the
  // same root to ListSerialPorts in place of /sys.
  const std::string& root() const { return dir_.path(); }

  // Creates the parent folders first, then writes the value followed by a newline, as kernel
  // attribute files read; a second call for the same path overwrites the file.
  void Attribute(const std::string& path, const std::string& value) {
    fs::create_directories(fs::path(root()) / fs::path(path).parent_path());
    std::ofstream(fs::path(root()) / path) << value << "\n";
  }
  // A tty at `ttyDir` (relative to the root) whose port device is
  // `deviceDir`; `driver` empty: no driver (a virtual terminal).
  void Tty(const std::string& name, const std::string& deviceDir, const std::string& driver,
           const std::string& type = {}) {
    const fs::path base(root());
    // The tty's own folder sits at deviceDir/tty/name under the port's device folder.
    const fs::path tty = base / deviceDir / "tty" / name;
    fs::create_directories(tty);
    fs::create_directories(base / "class/tty");
    // The link target is relative, so it still resolves once the temporary root has moved or been
    // renamed.
    fs::create_symlink(fs::relative(tty, base / "class/tty"), base / "class/tty" / name);
    // The type attribute is written only when one is given; the test gives UART ports "4", and
    // gives ttyS1 "0" for no UART.
    if (!type.empty()) std::ofstream(tty / "type") << type << "\n";
    // Without a driver, the tty gets neither a device link nor a driver link, which is how tty0
    // and ptmx are built.
    if (driver.empty()) return;
    fs::create_symlink(fs::relative(base / deviceDir, tty), tty / "device");
    const fs::path drivers = base / "bus/drivers" / driver;
    fs::create_directories(drivers);
    // The driver's name that the test expects (cdc_acm, serial8250) is the name of the folder this
    // link points at.
    fs::create_symlink(fs::relative(drivers, base / deviceDir), base / deviceDir / "driver");
  }
  void UsbDevice(const std::string& dir, const std::string& product, const std::string& maker,
                 const std::string& serial) {
    // Every fake USB device gets the same vendor and product ids, which show in a description only
    // when no product name is present.
    Attribute(dir + "/idVendor", "0403");
    Attribute(dir + "/idProduct", "6001");
    // An empty string leaves that attribute out, so device 1-2 carries only its ids.
    if (!product.empty()) Attribute(dir + "/product", product);
    if (!maker.empty()) Attribute(dir + "/manufacturer", maker);
    if (!serial.empty()) Attribute(dir + "/serial", serial);
  }

 private:
  TempDir dir_;
};

TEST(PortList, ListsPortsWithHardwareAndNamesTheirUsbAdapters) {
  FakeSysfs sys;
  // ttyUSB0's port device lies two levels below 1-1 (interface, then ttyUSB0), yet its product,
  // manufacturer and serial are expected from 1-1.
  sys.UsbDevice("devices/pci0/usb1/1-1", "FT232R USB UART", "FTDI", "A50285BI");
  sys.Tty("ttyUSB0", "devices/pci0/usb1/1-1/1-1:1.0/ttyUSB0", "ftdi_sio");
  sys.UsbDevice("devices/pci0/usb1/1-2", "", "", "");
  sys.Tty("ttyACM0", "devices/pci0/usb1/1-2/1-2:1.0", "cdc_acm");
  sys.Tty("ttyS0", "devices/pnp0/00:05", "serial8250", "4");
  sys.Tty("ttyS10", "devices/platform/serial8250/p10", "serial8250", "4");
  sys.Tty("ttyS2", "devices/platform/serial8250/p2", "serial8250", "4");
  // ttyS1 has a driver but type 0, and it is expected to be missing from the list.
  sys.Tty("ttyS1", "devices/platform/serial8250/p1", "serial8250", "0");  // no UART behind it
  sys.Tty("tty0", "devices/virtual/tty", "");
  sys.Tty("ptmx", "devices/virtual/ptmx", "");

  const auto ports = ListSerialPorts(sys.root());
  // Eight ttys go in, and five come out: ttyS1, tty0 and ptmx are left out.
  ASSERT_EQ(ports.size(), 5u);
  // The order is by name, with digit runs compared as numbers: ttyS2 comes before ttyS10, and ACM
  // before S before USB.
  EXPECT_EQ(ports[0].device, "/dev/ttyACM0");
  EXPECT_EQ(ports[1].device, "/dev/ttyS0");
  EXPECT_EQ(ports[2].device, "/dev/ttyS2");
  EXPECT_EQ(ports[3].device, "/dev/ttyS10");
  EXPECT_EQ(ports[4].device, "/dev/ttyUSB0");

  EXPECT_TRUE(ports[0].usb);
  EXPECT_EQ(ports[0].driver, "cdc_acm");
  // With no product name, the description is the device, two spaces, "USB" and the ids in
  // parentheses.
  EXPECT_EQ(ports[0].Description(), "/dev/ttyACM0  USB (0403:6001)");
  EXPECT_FALSE(ports[1].usb);
  EXPECT_EQ(ports[1].driver, "serial8250");
  // A port that is not USB is described by its path alone.
  EXPECT_EQ(ports[1].Description(), "/dev/ttyS0");
  EXPECT_EQ(ports[4].product, "FT232R USB UART");
  EXPECT_EQ(ports[4].manufacturer, "FTDI");
  EXPECT_EQ(ports[4].serialNumber, "A50285BI");
  // The product comes first, then the manufacturer and serial in parentheses.
  EXPECT_EQ(ports[4].Description(), "/dev/ttyUSB0  FT232R USB UART (FTDI, A50285BI)");
}

TEST(PortList, AMissingSysfsGivesNoPorts) {
  TempDir empty;
  // Both a root that does not exist and an empty root give an empty list, not a failure.
  EXPECT_TRUE(ListSerialPorts(empty.File("absent")).empty());
  EXPECT_TRUE(ListSerialPorts(empty.path()).empty());
}

TEST(PortList, DefaultPortIsTheOnlyOneOrTheRememberedOne) {
  const std::vector<std::string> two = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  struct Case {
    const char* name;
    std::vector<std::string> present;
    std::optional<std::string> remembered;
    std::optional<std::string> chosen;
  } cases[] = {
      {"none present", {}, "/dev/ttyUSB0", std::nullopt},
      {"one present wins over memory", {"/dev/ttyUSB1"}, "/dev/ttyUSB0", "/dev/ttyUSB1"},
      {"several, remembered among them", two, "/dev/ttyUSB1", "/dev/ttyUSB1"},
      {"several, remembered unplugged", two, "/dev/ttyUSB7", std::nullopt},
      {"several, nothing remembered", two, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One present port wins whatever is remembered; with several, only a remembered port that is
    // still present is chosen, and otherwise none is.
    EXPECT_EQ(ChooseDefaultPort(c.present, c.remembered), c.chosen);
  }
}

}  // namespace
}  // namespace pv570::test
