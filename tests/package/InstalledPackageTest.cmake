# The Debian package as a machine without the source tree gets it: built with CPack from the
# build folder, unpacked with dpkg-deb (no root needed), its demo host run headless from the
# unpacked folder, where it must load the unpacked library and build the plant database from the
# scripts that library carries; and a program built against the unpacked CMake package file.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DGENERATOR=<generator> -P InstalledPackageTest.cmake

function(fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "${message}")
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("${ARGN}\nfailed (${result}):\n${output}")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/package" "${WORK_DIR}/root")

run(cpack --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/package")
file(GLOB packages "${WORK_DIR}/package/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    fail("expected one Debian package, found: ${packages}")
endif()
run(dpkg-deb -x "${packages}" "${WORK_DIR}/root")

set(prefix "${WORK_DIR}/root/usr")
foreach(file IN ITEMS bin/plant_demo_host include/Z41907_QX55210.h lib/libZ41907_QX55210.so.0
                      lib/cmake/Z41907_QX55210/Z41907_QX55210Config.cmake
                      share/doc/Z41907_QX55210/station-setup.md)
    if(NOT EXISTS "${prefix}/${file}")
        fail("the package lacks ${file}")
    endif()
endforeach()

# The unpacked demo host, scripted and without a display.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${prefix}/bin/plant_demo_host" --out "${WORK_DIR}/out"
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
foreach(line IN ITEMS "host: plant database with its demo data in "
                      "host: session attached"
                      "host: ex_impressao_certificado_sanitario_trisell (Certificado Sanitário) of orders 1001, 1002: 1 page(s)"
                      "host: ex_impressao_guia_transito_ostrevo (Guia de Trânsito) of orders 1001, 1002: 1 page(s)"
                      "host: done")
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
run(${CMAKE_COMMAND} -S "${WORK_DIR}/consumer" -B "${WORK_DIR}/consumer/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/consumer/build")
