# Helpers shared by the library, the tests and the benchmarks.

# Collects the sources below a directory. New files are picked up on the next build.
function(plant_collect_sources out dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
        "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.c")
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Links a program to the library's insides (the internal library made of the same objects, a
# copy apart from the shipped library that a test host loads) and makes sure the shipped
# library is built first.
function(plant_link_internals target)
    target_link_libraries(${target} PRIVATE plant_internals)
    add_dependencies(${target} Z41907_QX55210)
endfunction()

# One test program per directory below tests/, labelled by its subsystem (the first
# directory under tests/). Every test case is registered with CTest on its own. With
# WITH_SUBFOLDERS the program also takes the sources of every folder below the directory. A
# directory holding "offscreen-screens.json" runs its widgets on the offscreen screens that file
# describes.
function(plant_add_test_directory dir)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WITH_SUBFOLDERS" "" "")
    set(glob GLOB)
    if(arg_WITH_SUBFOLDERS)
        set(glob GLOB_RECURSE)
    endif()
    file(${glob} sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        return()
    endif()
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
    string(REPLACE "/" "_" name "${rel}")
    string(REGEX REPLACE "/.*" "" label "${rel}")
    set(target "test_${name}")
    file(${glob} all_sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    add_executable(${target} ${all_sources})
    target_link_libraries(${target} PRIVATE plant_test_support)
    plant_link_internals(${target})
    set(environment "${PLANT_TEST_ENVIRONMENT}")
    if(EXISTS "${dir}/offscreen-screens.json")
        list(TRANSFORM environment REPLACE "^QT_QPA_PLATFORM=offscreen$"
             "QT_QPA_PLATFORM=offscreen:configfile=${dir}/offscreen-screens.json")
    endif()
    gtest_discover_tests(${target}
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES LABELS "${label}" ENVIRONMENT "${environment}")
endfunction()
