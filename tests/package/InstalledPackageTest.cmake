# The Debian packages as a machine without the source tree gets them (BuildPackages.cmake made
# them): unpacked together into a scratch root with dpkg-deb (no root needed), the demo host run
# headless from there, where it must load the unpacked library and build the plant database from
# the scripts that library carries; and a program built against the unpacked CMake package file.
#   cmake -DPACKAGE_DIR=<folder of the packages> -DWORK_DIR=<scratch> -DGENERATOR=<generator>
#         -P InstalledPackageTest.cmake
include("${CMAKE_CURRENT_LIST_DIR}/PackageCommon.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/root")
foreach(entry IN LISTS PLANT_PACKAGES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    package_file(${component} deb)
    run(COMMAND dpkg-deb -x "${deb}" "${WORK_DIR}/root")
endforeach()

set(prefix "${WORK_DIR}/root/usr")
foreach(file IN ITEMS bin/plant_demo_host include/Z41907_QX55210.h lib/libZ41907_QX55210.so.0
                      lib/cmake/Z41907_QX55210/Z41907_QX55210Config.cmake
                      share/doc/libz41907-qx55210-0/station-setup.md)
    if(NOT EXISTS "${prefix}/${file}")
        fail("the package lacks ${file}")
    endif()
endforeach()

# The unpacked demo host, scripted and without a display.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${prefix}/bin/plant_demo_host" --scripted --out "${WORK_DIR}/out"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 240)
if(NOT result EQUAL 0)
    fail("the unpacked demo host failed (${result}):\n${output}\n${errors}")
endif()
# The library it loaded is the unpacked one, found beside the host.
string(REGEX MATCH "host: library is [^\n]*/root/usr/lib/libZ41907_QX55210\\.so\\.0\n" loaded "${output}")
if(NOT loaded)
    fail("the demo host did not load the unpacked library:\n${output}")
endif()
foreach(line IN ITEMS "host: embedded plant database with its demo data in "
                      "host: session attached: the library took 5 parameter row(s)"
                      "host: Certificado Sanitário of orders 1001, 1002: 1 page(s)"
                      "host: Guia de Trânsito of orders 1001, 1002: 1 page(s)"
                      "host: library unloaded, done")
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        fail("the demo host's output lacks \"${line}\":\n${output}")
    endif()
endforeach()
foreach(pdf IN ITEMS certificado_sanitario.pdf guia_transito.pdf)
    file(READ "${WORK_DIR}/out/${pdf}" head LIMIT 5 HEX)
    if(NOT head STREQUAL "255044462d") # "%PDF-"
        fail("${pdf} is not a PDF")
    endif()
endforeach()

# A program that finds the unpacked library with find_package and calls its exports.
file(MAKE_DIRECTORY "${WORK_DIR}/consumer")
file(WRITE "${WORK_DIR}/consumer/CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.25)
project(consumer CXX)
find_package(Z41907_QX55210 0.1 REQUIRED)
add_executable(consumer main.cpp)
target_link_libraries(consumer PRIVATE Z41907_QX55210::Z41907_QX55210)
]=])
file(WRITE "${WORK_DIR}/consumer/main.cpp" [=[
#include "Z41907_QX55210.h"
int main() {
    const DBSyncProc attach = &DBSync;
    const LibExitProc leave = &LibExit;
    const PrintExportProc print = &ex_impressao_guia_transito_ostrevo;
    return attach && leave && print ? 0 : 1;
}
]=])
run(COMMAND ${CMAKE_COMMAND} -S "${WORK_DIR}/consumer" -B "${WORK_DIR}/consumer/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}")
run(COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}/consumer/build")
