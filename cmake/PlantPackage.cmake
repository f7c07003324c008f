# The Debian packages (cpack --config build/CPackConfig.cmake), one per install component:
#   runtime -> libz41907-qx55210-0    the shared library (its plant database scripts are built in)
#                                     and the station set-up guide
#   dev     -> libz41907-qx55210-dev  the headers, the library's link name, the CMake package files
#   demo    -> z41907-qx55210-demo    the demo host
# Each package carries its copyright file and changelog under /usr/share/doc/<package>/. The
# runtime package tells dpkg how to depend on the library (shlibs) and refreshes the linker
# cache through dpkg's ldconfig trigger; no package has maintainer scripts.
# Included by cmake/PlantInstall.cmake before its install rules, which use the names below.

set(PLANT_RUNTIME_PACKAGE "libz41907-qx55210-${PROJECT_VERSION_MAJOR}")
set(PLANT_DEV_PACKAGE "libz41907-qx55210-dev")
set(PLANT_DEMO_PACKAGE "z41907-qx55210-demo")
set(PLANT_SOURCE_PACKAGE "z41907-qx55210")
set(PLANT_DEBIAN_REVISION 1)
set(PLANT_DEBIAN_VERSION "${PROJECT_VERSION}-${PLANT_DEBIAN_REVISION}")
set(PLANT_PACKAGE_MAINTAINER "Quorvane plant floor developers <plant-floor@quorvane.example>"
    CACHE STRING "Maintainer field of the Debian packages: name <address>")

# The station set-up guide is the runtime package's document, so the installed documents sit in
# that package's folder whether installed by cmake --install or by dpkg.
set(CMAKE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PLANT_RUNTIME_PACKAGE}")

# What the library needs at run time that no linker sees: Qt's SQLite driver (the embedded plant
# database and a host on SQLite), the fonts its pages and PDFs name (Arial, Courier New and Times
# New Roman resolve to the metric-compatible Liberation faces; Verdana and the text reports'
# monospace to DejaVu), and aplay, which plays the error and success sounds.
set(PLANT_RUNTIME_EXTRA_DEPENDS
    "libqt6sql6-sqlite"
    "fonts-liberation2 | fonts-liberation"
    "fonts-dejavu-core"
    "alsa-utils")

# The Debian documents of each package, only in the packages (a plain cmake --install leaves
# them out).
set(PLANT_DEBIAN_DIR "${PROJECT_SOURCE_DIR}/cmake/debian")
configure_file("${PLANT_DEBIAN_DIR}/changelog.in" "${PROJECT_BINARY_DIR}/debian/changelog.Debian" @ONLY)
execute_process(COMMAND gzip -9nf "${PROJECT_BINARY_DIR}/debian/changelog.Debian" RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${PROJECT_BINARY_DIR}/debian/changelog.Debian")
endif()
foreach(entry IN ITEMS "runtime|${PLANT_RUNTIME_PACKAGE}" "dev|${PLANT_DEV_PACKAGE}" "demo|${PLANT_DEMO_PACKAGE}")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 package)
    install(FILES "${PLANT_DEBIAN_DIR}/copyright" "${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}" COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# The runtime package's control files: the shlibs line a package built against the library
# depends through, and the ldconfig trigger.
file(WRITE "${PROJECT_BINARY_DIR}/debian/runtime/shlibs"
     "libZ41907_QX55210 ${PROJECT_VERSION_MAJOR} ${PLANT_RUNTIME_PACKAGE} (>= ${PLANT_DEBIAN_VERSION})\n")
configure_file("${PLANT_DEBIAN_DIR}/triggers" "${PROJECT_BINARY_DIR}/debian/runtime/triggers" COPYONLY)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${PLANT_SOURCE_PACKAGE}")
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "${PLANT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

set(CPACK_COMPONENTS_ALL runtime dev demo)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLANT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE "${PLANT_SOURCE_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PLANT_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The runtime package's Depends come from dpkg-shlibdeps on the staged library, run by
# PlantPackageDepends.cmake: CPack's own run would also add ldconfig maintainer scripts.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME "${PLANT_RUNTIME_PACKAGE}")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    "${PROJECT_BINARY_DIR}/debian/runtime/shlibs" "${PROJECT_BINARY_DIR}/debian/runtime/triggers")
string(JOIN ", " CPACK_PLANT_RUNTIME_EXTRA_DEPENDS ${PLANT_RUNTIME_EXTRA_DEPENDS})
set(CPACK_PLANT_RUNTIME_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/PlantPackageDepends.cmake")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION [=[plant floor extension library of the plant's ERP
The plant's ERP loads this library into its own process. It receives goods
box by box on the plant floor (serial and network scales, barcode and RFID
readers, ZPL label printers, pallets and cold-chamber addresses, a webhook
on every closed receiving), prints sanitary certificates and transit guides
onto pre-printed forms, produces bank payment slips with their remittance
and return files, and carries client definitions of outside SOAP services.
.
This package holds the shared library, with the plant database scripts
built in, and the installer's station set-up guide.]=])

set(CPACK_DEBIAN_DEV_PACKAGE_NAME "${PLANT_DEV_PACKAGE}")
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_COMPONENT_DEV_DESCRIPTION [=[plant floor extension library of the plant's ERP - development files
The plant's ERP loads the plant floor extension library into its own process
and calls its exports: the session attachment, the receiving screen and the
print layouts of sanitary certificates and transit guides.
.
This package holds the headers a host program is built with, the link name
of the library and the CMake package files: find_package(Z41907_QX55210).]=])

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME "${PLANT_DEMO_PACKAGE}")
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENT_DEMO_DEPENDS runtime)
set(CPACK_COMPONENT_DEMO_DESCRIPTION [=[demo host of the plant floor extension library
A program that plays the plant's ERP, built as one is against the installed
development package, on an embedded SQLite plant database built from the
scripts the library carries: it attaches a session, prints every certificate
and transit guide layout to PDF, opens the receiving screen and closes it,
reports what it did and ends.]=])

# A source package holds the tree as checked in: no build directories (they sit inside the tree and
# would be copied into themselves), no git data.
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/\\.cache/")
include(CPack)
