# Run by cpack once the components are staged, before the packages are made: the runtime
# package's Depends are what dpkg-shlibdeps finds the staged library linked against, followed by
# what the library needs that no linker sees (CPACK_PLANT_RUNTIME_EXTRA_DEPENDS).

set(staged "${CPACK_TEMPORARY_DIRECTORY}/runtime${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_PLANT_RUNTIME_LIBDIR}")
file(GLOB libraries LIST_DIRECTORIES false "${staged}/libZ41907_QX55210.so.*")
list(FILTER libraries EXCLUDE REGEX "\\.so\\.[0-9]+$") # the soname link
if(NOT libraries)
    message(FATAL_ERROR "no staged library in ${staged}")
endif()

# dpkg-shlibdeps reads the (empty) control file of a source tree from its working folder.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O ${libraries}
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${work}")
if(NOT result EQUAL 0 OR NOT output MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps failed on ${libraries} (${result}):\n${output}\n${errors}")
endif()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_PLANT_RUNTIME_EXTRA_DEPENDS}")

# The demo host links the library, which the runtime package carries: dpkg-shlibdeps finds it
# in the staged runtime package (the demo package depends on that package by its component).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${staged}")
