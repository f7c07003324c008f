# Shared by the package tests: the three Debian packages by component, and a few helpers.
# PACKAGE_DIR is the folder cpack wrote the packages to (BuildPackages.cmake).

cmake_minimum_required(VERSION 3.25)

# component | package name | Section
set(PLANT_PACKAGES
    "runtime|libz41907-qx55210-0|libs"
    "dev|libz41907-qx55210-dev|libdevel"
    "demo|z41907-qx55210-demo|misc")

function(fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "${message}")
endfunction()

# Runs a command; its standard output goes to <out_var> when given (OUTPUT <out_var>).
function(run)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;WORKING_DIRECTORY" "COMMAND")
    if(NOT arg_WORKING_DIRECTORY)
        set(arg_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    execute_process(COMMAND ${arg_COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                    WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}")
    if(NOT result EQUAL 0)
        fail("${arg_COMMAND}\nfailed (${result}):\n${output}\n${errors}")
    endif()
    if(arg_OUTPUT)
        set(${arg_OUTPUT} "${output}" PARENT_SCOPE)
    endif()
endfunction()

# The built package of a component: <out_var> its file.
function(package_file component out_var)
    foreach(entry IN LISTS PLANT_PACKAGES)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 name)
        list(GET entry 1 package)
        if(name STREQUAL component)
            file(GLOB found "${PACKAGE_DIR}/${package}_*.deb")
            list(LENGTH found count)
            if(NOT count EQUAL 1)
                fail("expected one package ${package}_*.deb in ${PACKAGE_DIR}, found: ${found}")
            endif()
            set(${out_var} "${found}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    fail("no package for the component ${component}")
endfunction()

# A field of a package's control file.
function(control_field deb field out_var)
    run(COMMAND dpkg-deb -f "${deb}" "${field}" OUTPUT value)
    string(STRIP "${value}" value)
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()
