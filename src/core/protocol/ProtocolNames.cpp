// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/protocol/ProtocolNames.h"

#include <array>

#include "core/text/Language.h"

namespace pv570 {

namespace {

// One row of the name table, holding the Chinese and the English display text of a single protocol
// code. Both are views of string literals, so the views the getters return stay valid for the
// whole program.
struct ProtocolNamePair {
  std::string_view chinese;
  std::string_view english;
};

// Entry n - 1 names protocol code n. These are the texts the panels were sold
// under, including their quirks; they are shown and compared as they stand.
constexpr std::array<ProtocolNamePair, kProtocolCount> kNames = {{
    {"ECOSTEP", "ECOSTEP"},
    {"西门子S7-200 系列", "Siemens (S7-200)"},
    {"Modbus RTU", "Modbus RTU"},
    {"三菱(FX 2N系列)", "Mitsubishi (FX 2N)"},
    {"欧姆龙(CPM/CQM系列)", "Omron (CPM/CQM)"},
    {"松下(FPM/FP1/FP0)", "Panasonic (FPM/FP1/FP0)"},
    {"光洋S系列", "KOYO (S)"},
    {"施耐德(Micro/Neza/Twido)", "Schneider (M/N/T)"},
    {"宇电 (AI)", "AI (AI)"},
    {"永宏(MU/MA)", "FETAK (MU/MA)"},
    {"LG Master-K Cnet", "LG Master-K Cnet"},
    {"LG Modbus(K80/K120)", "LG Modbus(K80/K120)"},
    {"台达 (DVP)", "DELTA (DVP)"},
    {"自由机型", "Free"},
    {"AB_DF1", "AB_DF1"},
    {"Modbus ASCII", "Modbus ASCII"},
    {"SAIA S-BUS", "SAIA S-BUS"},
    {"LG Master-K CPU", "LG Master-K CPU"},
    {"Modbus RTU Extend", "Modbus RTU Extend"},
    {"Emerson PLC EC20", "Emerson EC20"},
    {"Modbus Server", "Modbus Server"},
    {"LG Glofa Cnet", "LG Glofa Cnet"},
    {"丰炜", "丰炜"},
    {"KEYENCE KV1000", "KEYENCE KV1000"},
    {"和利时(G3系列)", "Hollysys(G3 series)"},
    {"日立(HITACHI)", "HITACHI(EH-A14DR)"},
    {"欧姆龙(CP1H)", "OMRON(CP1H)"},
    {"台安(TP03)", "TAIAN(TP03)"},
    {"KDN-k3", "KDN-k3"},
    {"KINCO", "KINCO"},
    {"KTC", "KTC"},
    {"OEMax", "OEMax"},
    {"GE-SNPX", "GE-SNPX"},
    {"德维森V80", "techwayson V80"},
    {"Haiwell", "Haiwell"},
    {"IDEC", "IDEC"},
    {"KEYENCE KV16DT", "KEYENCE KV16DT"},
    {"三菱(FX1N/1S)  ", "Mitsubishi (FX 1S)"},
    {"三菱(FX 3U系列)", "Mitsubishi (FX 3U)"},
    {"嘉泰", "JiaTai"},
    {"", ""},
    {"FUJi SPB", "FUJi SPB"},
    {"HDJZ06", "HDJZ06"},
    {"ABB ACS800", "ABB ACS800"},
}};

// Maps code n to row n - 1, so code 3 gives kNames[2], "Modbus RTU". Zero, negative codes and
// codes past kProtocolCount give null, which lets both getters return an empty view instead of
// indexing outside the array.
const ProtocolNamePair* Find(int code) {
  if (code < 1 || code > kProtocolCount) return nullptr;
  return &kNames[static_cast<size_t>(code - 1)];
}

}  // namespace

// An empty result can mean an unknown code or protocol 41, whose row is empty, so the text alone
// cannot tell the two apart.
std::string_view ProtocolName(int code) {
  const ProtocolNamePair* p = Find(code);
  return p ? p->chinese : std::string_view{};
}

// This is the same lookup as ProtocolName but takes the other column. Protocol 23 holds the same
// characters in both columns, so it reads identically in either language.
std::string_view ProtocolEnglishName(int code) {
  const ProtocolNamePair* p = Find(code);
  return p ? p->english : std::string_view{};
}

// The language is checked by InEnglish() on every call, so the result follows a language switch
// with nothing cached. An out-of-range code is empty in either language.
std::string_view ProtocolShownName(int code) { return InEnglish() ? ProtocolEnglishName(code) : ProtocolName(code); }

}  // namespace pv570
