// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live link to a PLC over Modbus: what it says about the link's state
// and its faults. Each message names the port or host it concerns.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// Each message holds a Chinese and an English text. The numbered placeholders let the two texts
// put the same arguments in different orders, as ModbusNoAnswer does with port and station.
inline std::string ModbusAreaWithoutTable(const std::string& area) {
  return Format({"区域\"{}\"没有标准的Modbus数据表, 此区域的数值保持离线!",
                 "The area \"{}\" has no standard Modbus table: its values stay offline!"},
                area);
}
inline std::string ModbusUnknownArea(int code) {
  return Format({"区域类型代码{}不是Modbus的区域!", "The area type code {} is not a Modbus area!"}, code);
}
// The range is the 16-bit address space of a Modbus request.
inline std::string ModbusAddressOutside(int address) {
  return Format({"地址{}超出Modbus的地址范围0到65535!", "The address {} lies outside Modbus's addresses 0 to 65535!"},
                address);
}
// LinkSettingsFromImage answers protocol 16 with this before it runs the general protocol check.
inline constexpr Text kModbusAsciiUnsupported{
    "Modbus ASCII不能在线模拟: 所用的Modbus库只有RTU和TCP!",
    "Modbus ASCII cannot be simulated online: the Modbus library has RTU and TCP only!"};
// LinkSettingsFromImage returns this for any protocol other than 3, 16, 19 and 21.
inline std::string ModbusNotAModbusProtocol(int code) {
  return Format({"画面数据的协议{}不是Modbus协议, 不能在线模拟!",
                 "The screen data's protocol {} is not a Modbus protocol: it cannot be simulated online!"},
                code);
}
// ParseHostPort returns this for a missing colon, an empty host or port, or a port it cannot read
// or that lies outside 1 to 65535.
inline std::string ModbusBadHostPort(const std::string& text) {
  return Format({"\"{}\"不是 主机:端口!", "\"{}\" is not HOST:PORT!"}, text);
}
inline std::string ModbusCannotOpen(const std::string& where, const std::string& reason) {
  return Format({"无法打开{0}: {1}", "Cannot open {0}: {1}"}, where, reason);
}
inline std::string ModbusCannotConnect(const std::string& where, const std::string& reason) {
  return Format({"无法连接{0}: {1}", "Cannot connect to {0}: {1}"}, where, reason);
}
inline std::string ModbusNoAnswer(const std::string& where, int station) {
  return Format({"{0}的{1}号站无应答!", "Station {1} on {0} does not answer!"}, where, station);
}
inline std::string ModbusBadReply(const std::string& where, int station, const std::string& reason) {
  return Format({"{0}的{1}号站的应答无效: {2}", "Station {1} on {0} gave an invalid reply: {2}"}, where, station,
                reason);
}
inline std::string ModbusClosed(const std::string& where) {
  return Format({"{}的PLC关闭了连接!", "The PLC on {} closed the connection!"}, where);
}
inline std::string ModbusLineFailed(const std::string& where, const std::string& reason) {
  return Format({"{0}出错, 下次刷新时重新打开: {1}", "{0} failed and is opened again at the next refresh: {1}"}, where,
                reason);
}
// Codes 7 and 9, and any code beyond 11, fall to unknown exception. Code 2 is the one that
// ModbusMaster answers by splitting its request.
inline std::string ModbusExceptionMeaning(int code) {
  switch (code) {
    case 1: return Pick("非法功能", "illegal function");
    case 2: return Pick("非法数据地址", "illegal data address");
    case 3: return Pick("非法数据值", "illegal data value");
    case 4: return Pick("从站设备故障", "server device failure");
    case 5: return Pick("确认", "acknowledge");
    case 6: return Pick("从站设备忙", "server device busy");
    case 8: return Pick("存储奇偶性差错", "memory parity error");
    case 10: return Pick("网关路径不可用", "gateway path unavailable");
    case 11: return Pick("网关目标设备无应答", "gateway target device failed to respond");
    default: return Pick("未知异常", "unknown exception");
  }
}
// The exception is given both as its number and in words from ModbusExceptionMeaning.
inline std::string ModbusException(const std::string& where, int station, int code) {
  return Format({"{0}的{1}号站回答异常{2} ({3})!", "Station {1} on {0} answered exception {2} ({3})!"}, where,
                station, code, ModbusExceptionMeaning(code));
}
// Send fills in the table's name from TableName, for example for input registers.
inline std::string ModbusReadOnly(const std::string& table) {
  return Format({"{}是只读的, 不能写入!", "{} is read-only and cannot be written!"}, table);
}
// Describe shows these for the Connecting and Connected conditions while the panel is the master.
inline constexpr Text kModbusConnected{"已连接", "connected"};
inline constexpr Text kModbusConnecting{"连接中", "connecting"};
// A count of exactly one gets a text without a placeholder. Describe never passes 0 here, because
// it shows kModbusNoMaster instead.
inline std::string ModbusMastersConnected(int count) {
  if (count == 1) return Format({"已连接1个主站", "1 master connected"});
  return Format({"已连接{}个主站", "{} masters connected"}, count);
}
inline constexpr Text kModbusNoMaster{"等待主站连接", "waiting for a master"};
inline constexpr Text kModbusLowFirst{"低字在前", "low word first"};
inline constexpr Text kModbusHighFirst{"高字在前", "high word first"};
inline constexpr Text kModbusServing{"作为Modbus从站服务于", "serving as a Modbus server on"};
inline constexpr Text kModbusValuesIgnored{"在线时忽略--values: 数值来自PLC",
                                           "--values is ignored online: the values come from the PLC"};
// The 0x, 1x, 3x and 4x marks are the usual Modbus reference prefixes of the four tables.
inline constexpr Text kModbusCoils{"线圈(0x)", "Coils (0x)"};
inline constexpr Text kModbusDiscreteInputs{"离散输入(1x)", "Discrete inputs (1x)"};
inline constexpr Text kModbusInputRegisters{"输入寄存器(3x)", "Input registers (3x)"};
inline constexpr Text kModbusHoldingRegisters{"保持寄存器(4x)", "Holding registers (4x)"};
// Describe uses this while the link is faulted: the fault comes first, then its time of day as
// hours, minutes and seconds.
inline std::string ModbusLastErrorAt(const std::string& error, const std::string& time) {
  return Format({"{0} (最后出错于{1})", "{0} (last error at {1})"}, error, time);
}
// Used once the PLC answers again: the current state comes first, then the time ({2}) before the
// error ({1}), so the order of the arguments and the order in the text differ.
inline std::string ModbusEarlierError(const std::string& now, const std::string& error, const std::string& time) {
  return Format({"{0}; 此前的错误({2}): {1}", "{0}; earlier error ({2}): {1}"}, now, error, time);
}

}  // namespace pv570::msg
