# SPDX-License-Identifier: GPL-3.0-or-later
# Optimised builds are hardened as Debian hardens its own packages: checked
# copies of the C library's memory and string functions, a guard on stack
# buffers, probes that keep a large stack frame from jumping over the guard
# page, control-flow protection where the processor has it, and every
# relocation resolved at start and then made read-only.
# Sanitizer builds go without: a fortified call is checked by the C library,
# which stops the program without the sanitizer's report of where the memory
# came from.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(pv570_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  # Undefined first: a compiler that defines it already would warn about the
  # second definition.
  add_compile_options("$<${pv570_optimised}:-U_FORTIFY_SOURCE>" "$<${pv570_optimised}:-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
    add_compile_options(-fcf-protection)
  endif()
  add_link_options("LINKER:-z,relro,-z,now")
endif()
