# Optimised builds are hardened as Debian hardens its own packages: checked
# copies of the C library's memory and string functions, a guard on stack
# buffers, and every relocation resolved at start and then made read-only.
# Sanitizer builds go without: a fortified call is checked by the C library,
# which stops the program without the sanitizer's report of where the memory
# came from.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(pv570_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  # Undefined first: a compiler that defines it already would warn about the
  # second definition.
  add_compile_options("$<${pv570_optimised}:-U_FORTIFY_SOURCE>" "$<${pv570_optimised}:-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong)
  add_link_options("LINKER:-z,relro,-z,now")
endif()
