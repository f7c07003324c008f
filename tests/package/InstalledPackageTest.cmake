# The Debian packages as a station gets them (BuildPackages.cmake made them): installed together
# by dpkg into a scratch root with an admin folder of its own (no root needed; the libraries they
# depend on are this machine's), the demo host run headless from there, where it must load the
# installed library and build the plant database from the scripts that library carries; and a
# program built against the installed CMake package file.
#   cmake -DPACKAGE_DIR=<folder of the packages> -DWORK_DIR=<scratch> -DGENERATOR=<generator>
#         -P InstalledPackageTest.cmake
include("${CMAKE_CURRENT_LIST_DIR}/PackageCommon.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
set(admin "${WORK_DIR}/root/var/lib/dpkg")
file(MAKE_DIRECTORY "${admin}/info" "${admin}/updates" "${admin}/triggers")
file(TOUCH "${admin}/status")
set(debs "")
set(names "")
foreach(entry IN LISTS PLANT_PACKAGES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 name)
    package_file(${component} deb)
    list(APPEND debs "${deb}")
    list(APPEND names "${name}")
endforeach()
# The scratch root holds only our packages, so their Depends on the system's packages are
# unmet there. dpkg would run a maintainer script inside the root, where there is no shell: the
# packages have none.
run(COMMAND dpkg "--root=${WORK_DIR}/root" --force-not-root --force-depends --log=/dev/null --install ${debs})
foreach(name IN LISTS names)
    run(COMMAND dpkg-query "--admindir=${admin}" -W "-f=\${Status}" "${name}" OUTPUT status)
    if(NOT status STREQUAL "install ok installed")
        fail("dpkg left ${name} as '${status}'")
    endif()
endforeach()

set(prefix "${WORK_DIR}/root/usr")
foreach(file IN ITEMS bin/plant_demo_host include/Z41907_QX55210.h lib/libZ41907_QX55210.so.0
                      lib/cmake/Z41907_QX55210/Z41907_QX55210Config.cmake
                      share/doc/libz41907-qx55210-0/station-setup.md)
    if(NOT EXISTS "${prefix}/${file}")
        fail("the package lacks ${file}")
    endif()
endforeach()

# The installed demo host, scripted and without a display.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${prefix}/bin/plant_demo_host" --out "${WORK_DIR}/out"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 240)
if(NOT result EQUAL 0)
    fail("the installed demo host failed (${result}):\n${output}\n${errors}")
endif()
# The library it loaded is the installed one, found beside the host.
string(REGEX MATCH "host: library is [^\n]*/root/usr/lib/libZ41907_QX55210\\.so\\.0\n" loaded "${output}")
if(NOT loaded)
    fail("the demo host did not load the installed library:\n${output}")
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

# A program that finds the installed library with find_package and calls its exports.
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
