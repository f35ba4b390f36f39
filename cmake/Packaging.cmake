# A Debian package of the installed files (make package); its library dependencies are found
# by dpkg-shlibdeps, so apt resolves them from the archive.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mixolant)
set(CPACK_PACKAGE_VENDOR "Das Mixolant-Team")
set(CPACK_PACKAGE_CONTACT "Das Mixolant-Team <mixolant@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Breathing gas planner for semi-closed rebreathers (SCR)")
set(CPACK_PACKAGE_DESCRIPTION "Mixolant plans the breathing gas of passive and active semi-closed rebreathers:\n inspired O2 fraction and pO2, dosage flow and equivalent air depth, with a German or English user interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own German texts (context menus, standard buttons) under a German interface.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# A cross build (cmake/toolchain-*.cmake) packages for the target's Debian architecture, and
# dpkg-shlibdeps reads the dependencies from that architecture's multiarch libraries.
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingCross.cmake)
endif()
include(CPack)
