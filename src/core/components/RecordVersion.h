// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file versions carry which parts of a component record.

namespace pv570 {

// Version 11 added the fields of the parameter-addressed protocol (paramIndex,
// paramWord, paramType and the like) to component records; files of version
// 10 and lower lack them, and the fields keep their defaults when read.
inline constexpr int kFirstVersionWithParamFields = 11;

inline bool HasParamFields(int fileVersion) { return fileVersion >= kFirstVersionWithParamFields; }

}  // namespace pv570
