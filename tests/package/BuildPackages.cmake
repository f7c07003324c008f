# Builds the Debian packages with CPack from the build folder, for the package tests. cpack must
# print no CMake warning.
#   cmake -DBUILD_DIR=<build> -DPACKAGE_DIR=<folder of the packages> -P BuildPackages.cmake
include("${CMAKE_CURRENT_LIST_DIR}/PackageCommon.cmake")

file(REMOVE_RECURSE "${PACKAGE_DIR}")
file(MAKE_DIRECTORY "${PACKAGE_DIR}")
execute_process(COMMAND cpack --config "${BUILD_DIR}/CPackConfig.cmake" -B "${PACKAGE_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    fail("cpack failed (${result}):\n${output}")
endif()
if(output MATCHES "CMake (Warning|Error|Deprecation)|CPack Warning|[Ww]arning:")
    fail("cpack warned:\n${output}")
endif()

file(GLOB built "${PACKAGE_DIR}/*.deb")
list(LENGTH built count)
list(LENGTH PLANT_PACKAGES expected)
if(NOT count EQUAL expected)
    fail("expected ${expected} Debian packages, cpack made: ${built}")
endif()
foreach(entry IN LISTS PLANT_PACKAGES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    package_file(${component} deb)
endforeach()
