# Installation: the shipped library with its soname, its public header, the CMake package file,
# the demo host (which finds the library through its run path and the plant database scripts
# inside the library), and the installer's station set-up guide. Each rule names the Debian
# package's component it belongs to (cmake/PlantPackage.cmake): runtime, dev or demo.
include(CMakePackageConfigHelpers)
include(cmake/PlantPackage.cmake)

set(PLANT_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Z41907_QX55210")

install(TARGETS Z41907_QX55210 EXPORT Z41907_QX55210Targets
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime NAMELINK_COMPONENT dev)
install(FILES "${PROJECT_SOURCE_DIR}/include/Z41907_QX55210.h" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
        COMPONENT dev)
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
