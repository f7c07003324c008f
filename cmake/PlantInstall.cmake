# Installation, in three components that the Debian packages split by (cmake/PlantPackage.cmake):
#   runtime  the shipped library with its soname (its resources, the plant database scripts among
#            them, are inside it) and the installer's station set-up guide;
#   dev      the public header, the published headers (include/Z41907_QX55210/), the library's
#            development link and the CMake package files;
#   demo     the demo host, built as an ERP is, which finds the library through its run path.
include(CMakePackageConfigHelpers)
include(cmake/PlantPackage.cmake)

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
