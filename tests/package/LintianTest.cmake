# Lintian's verdict on the built Debian packages: no errors (warnings may stand). Skipped where
# lintian is not installed (scripts/install-deps.sh installs it).
#   cmake -DPACKAGE_DIR=<folder of the packages> -P LintianTest.cmake
include("${CMAKE_CURRENT_LIST_DIR}/PackageCommon.cmake")

find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message("lintian is not installed")
    return()
endif()
file(GLOB packages "${PACKAGE_DIR}/*.deb")
# Exit status 1 means tags of error severity (or a failed run); the listing tells which.
execute_process(COMMAND "${LINTIAN}" --no-cfg --fail-on error ${packages} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(REGEX MATCHALL "(^|\n)E: [^\n]*" tagged "${output}")
if(NOT result EQUAL 0 OR tagged)
    fail("lintian finds errors (${result}):\n${output}\n${errors}")
endif()
message("${output}")
