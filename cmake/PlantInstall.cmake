# Installation and the Debian package, in three components that the packages split by:
#   runtime  the shipped library with its soname (its resources, the plant database scripts among
#            them, are inside it) and the installer's station set-up guide;
#   dev      the public header, the published headers (include/Z41907_QX55210/), the library's
#            development link and the CMake package files;
#   demo     the demo host, built as an ERP is, which finds the library through its run path.
include(CMakePackageConfigHelpers)

set(PLANT_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Z41907_QX55210")

install(TARGETS Z41907_QX55210 EXPORT Z41907_QX55210Targets
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime NAMELINK_COMPONENT dev)
install(FILES "${PROJECT_SOURCE_DIR}/include/Z41907_QX55210.h" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
        COMPONENT dev)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/Z41907_QX55210" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
        COMPONENT dev FILES_MATCHING PATTERN "*.h")
install(TARGETS plant_demo_host RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT demo)
install(FILES "${PROJECT_SOURCE_DIR}/doc/station-setup.md" DESTINATION "${CMAKE_INSTALL_DOCDIR}"
        COMPONENT runtime)

install(EXPORT Z41907_QX55210Targets NAMESPACE Z41907_QX55210:: DESTINATION "${PLANT_PACKAGE_DIR}"
        COMPONENT dev)
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/Z41907_QX55210Config.cmake.in"
    "${PROJECT_BINARY_DIR}/Z41907_QX55210Config.cmake" INSTALL_DESTINATION "${PLANT_PACKAGE_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/Z41907_QX55210ConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/Z41907_QX55210Config.cmake"
              "${PROJECT_BINARY_DIR}/Z41907_QX55210ConfigVersion.cmake"
        DESTINATION "${PLANT_PACKAGE_DIR}" COMPONENT dev)

# The Debian package (cpack -G DEB). Stripped and gzip-compressed: it is built by a test.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "z41907-qx55210")
set(CPACK_PACKAGE_VENDOR "Plant floor")
set(CPACK_PACKAGE_CONTACT "Plant floor developers <plant@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plant floor extension library of the ERP, with its demo host")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "libs")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library opens SQLite databases through Qt's SQLite driver, a plugin no linker sees.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# A source package holds the tree as checked in: no build directories (they sit inside the tree and
# would be copied into themselves), no git data.
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/\\.cache/")
include(CPack)
