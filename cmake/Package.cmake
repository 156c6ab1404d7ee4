# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build tree. Its dependencies are
# worked out from the libraries the programs link (dpkg-shlibdeps), plus what
# the programs load at run time.
set(CPACK_PACKAGE_NAME pv570-studio)
set(CPACK_PACKAGE_VENDOR "PV570 Studio developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screen editor and download tool of the PV570 operator panel")
# Lines of the long description stay within 80 columns, as Debian's tools
# show them unwrapped.
set(CPACK_PACKAGE_DESCRIPTION "Design the numbered screens of the PV570 operator panel (texts, live
registers, lights, function keys, bar and trend graphs, pictures), choose
the PLC protocol, and download the project to the panel over a serial cable.
Includes the editor, the pv570 command line and the pv570-panel simulator.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "PV570 Studio developers <noreply@pv570.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# pv570 doc sets Chinese text in WenQuanYi Micro Hei and embeds it in the
# PDF; the editor shows Qt's own dialogs in Chinese from Qt's translations;
# pv570-panel talks Modbus to a PLC through libmodbus.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, qt6-translations-l10n, libmodbus5")

# The licences and the history of the package, where Debian keeps them.
set(PV570_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(PV570_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${PV570_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/data/package/changelog > ${PV570_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/package/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(pv570changelog ALL DEPENDS ${PV570_CHANGELOG_GZ})
install(FILES ${CMAKE_SOURCE_DIR}/data/package/copyright ${PV570_CHANGELOG_GZ}
  DESTINATION ${PV570_PACKAGE_DOC_DIR})

# A stripped install (the package's) also drops the compilers' version notes,
# as Debian's own packages do. The programs are installed by then: install
# rules run in the order they were declared.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program pv570 pv570-editor pv570-panel)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

include(CPack)
