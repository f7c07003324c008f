# The built Debian packages as dpkg-deb reads them (-I, -f, -e, -c): names, sections, Depends,
# control files, and where each file lies.
#   cmake -DBUILD_DIR=<build> -DPACKAGE_DIR=<folder of the packages> -DWORK_DIR=<scratch>
#         -P PackageLayoutTest.cmake
include("${CMAKE_CURRENT_LIST_DIR}/PackageCommon.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

package_file(runtime runtime_deb)
control_field("${runtime_deb}" Version version)
if(NOT version MATCHES "^[0-9][0-9.]*-[0-9]+$")
    fail("the runtime package's version '${version}' is not <upstream>-<Debian revision>")
endif()
string(REGEX REPLACE "-[0-9]+$" "" upstream "${version}")

# The runtime package is named after the library's soname as Debian policy derives it: lower
# case, '_' turned into '-', a '-' before the soname version when the name ends in a digit.
run(COMMAND dpkg-deb -x "${runtime_deb}" "${WORK_DIR}/runtime")
file(GLOB library LIST_DIRECTORIES false "${WORK_DIR}/runtime/usr/lib/libZ41907_QX55210.so.${upstream}"
     "${WORK_DIR}/runtime/usr/lib/*/libZ41907_QX55210.so.${upstream}")
if(NOT library)
    fail("the runtime package has no libZ41907_QX55210.so.${upstream}")
endif()
run(COMMAND objdump -p "${library}" OUTPUT headers)
if(NOT headers MATCHES "SONAME +lib([^\n ]+)\\.so\\.([0-9]+)\n")
    fail("the packaged library has no soname:\n${headers}")
endif()
set(soname_name "${CMAKE_MATCH_1}")
set(soname_version "${CMAKE_MATCH_2}")
string(TOLOWER "lib${soname_name}" policy_name)
string(REPLACE "_" "-" policy_name "${policy_name}")
if(policy_name MATCHES "[0-9]$")
    string(APPEND policy_name "-")
endif()
string(APPEND policy_name "${soname_version}")
control_field("${runtime_deb}" Package runtime_name)
if(NOT runtime_name STREQUAL policy_name)
    fail("the runtime package is called ${runtime_name}; its soname calls for ${policy_name}")
endif()

run(COMMAND dpkg --print-architecture OUTPUT architecture)
string(STRIP "${architecture}" architecture)

# Control fields. Each package: its name, section and priority, the same version and source, a
# maintainer with a mail address, a summary and a long description.
foreach(entry IN LISTS PLANT_PACKAGES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 name)
    list(GET entry 2 section)
    package_file(${component} deb)
    foreach(check IN ITEMS "Package|${name}" "Section|${section}" "Priority|optional" "Version|${version}"
                           "Source|z41907-qx55210" "Architecture|${architecture}")
        string(REPLACE "|" ";" check "${check}")
        list(GET check 0 field)
        list(GET check 1 expected)
        control_field("${deb}" ${field} value)
        if(NOT value STREQUAL expected)
            fail("${name}: ${field} is '${value}', expected '${expected}'")
        endif()
    endforeach()
    control_field("${deb}" Maintainer maintainer)
    if(NOT maintainer MATCHES "^[^<]+ <[^@> ]+@[^@> ]+\\.[a-z]+>$" OR maintainer MATCHES "@localhost")
        fail("${name}: the maintainer '${maintainer}' is not a name with a mail address")
    endif()
    control_field("${deb}" Description description)
    if(NOT description MATCHES "^[^\n]+\n .+")
        fail("${name}: the description lacks a summary line and a long description:\n${description}")
    endif()
    # dpkg runs no script of ours: the linker cache is refreshed through the ldconfig trigger.
    file(REMOVE_RECURSE "${WORK_DIR}/control")
    run(COMMAND dpkg-deb -e "${deb}" "${WORK_DIR}/control")
    foreach(script IN ITEMS preinst postinst prerm postrm)
        if(EXISTS "${WORK_DIR}/control/${script}")
            fail("${name} has a maintainer script: ${script}")
        endif()
    endforeach()
    if(component STREQUAL "runtime")
        file(READ "${WORK_DIR}/control/triggers" triggers)
        if(NOT triggers MATCHES "(^|\n)activate-noawait ldconfig\n")
            fail("${name}: its triggers do not activate ldconfig:\n${triggers}")
        endif()
        file(READ "${WORK_DIR}/control/shlibs" shlibs)
        if(NOT shlibs STREQUAL "lib${soname_name} ${soname_version} ${name} (>= ${version})\n")
            fail("${name}: its shlibs file does not name the library, its soname version and this package:\n"
                 "${shlibs}")
        endif()
    elseif(EXISTS "${WORK_DIR}/control/triggers" OR EXISTS "${WORK_DIR}/control/shlibs")
        fail("${name} carries the runtime package's triggers or shlibs")
    endif()
endforeach()

# Depends. The runtime package: the libraries it links (dpkg-shlibdeps), Qt's SQLite driver, the
# fonts of its pages and PDFs and the sound player. The others: the runtime of the same version.
control_field("${runtime_deb}" Depends runtime_depends)
foreach(needed IN ITEMS "libc6 (>= " "libqt6core6 (>= " "libqt6sql6 (>= " "libqt6printsupport6 (>= "
                        "libqt6sql6-sqlite" "fonts-liberation2" "fonts-dejavu-core" "alsa-utils")
    string(FIND "${runtime_depends}" "${needed}" at)
    if(at EQUAL -1)
        fail("${runtime_name} does not depend on ${needed}: ${runtime_depends}")
    endif()
endforeach()
foreach(component IN ITEMS dev demo)
    package_file(${component} deb)
    control_field("${deb}" Depends depends)
    string(FIND "${depends}" "${runtime_name} (= ${version})" at)
    if(at EQUAL -1)
        fail("${deb} does not depend on exactly ${runtime_name} ${version}: ${depends}")
    endif()
endforeach()
# Every package named in a Depends exists: each alternative group has a member this machine knows.
string(REPLACE ", " ";" groups "${runtime_depends}")
foreach(group IN LISTS groups)
    string(REPLACE " | " ";" alternatives "${group}")
    set(known FALSE)
    foreach(alternative IN LISTS alternatives)
        string(REGEX REPLACE " .*" "" alternative "${alternative}")
        execute_process(COMMAND dpkg-query -W "${alternative}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
        if(result EQUAL 0)
            set(known TRUE)
        endif()
    endforeach()
    if(NOT known)
        fail("${runtime_name} depends on '${group}', which no installed package provides")
    endif()
endforeach()

# File places. Each file of each package matches a rule that gives it to that package; the
# required files are there.
set(packaged "")
set(lib "usr/lib/([^/]+/)?")
set(rules
    "runtime|^${lib}libZ41907_QX55210\\.so\\.[0-9][0-9.]*$"
    "runtime|^usr/share/doc/libz41907-qx55210-0/"
    "dev|^usr/include/"
    "dev|^${lib}libZ41907_QX55210\\.so$"
    "dev|^${lib}cmake/Z41907_QX55210/"
    "dev|^usr/share/doc/libz41907-qx55210-dev/"
    "demo|^usr/bin/plant_demo_host$"
    "demo|^usr/share/doc/z41907-qx55210-demo/")
set(required
    "runtime|${lib}libZ41907_QX55210\\.so\\.${soname_version}"
    "runtime|usr/share/doc/libz41907-qx55210-0/station-setup\\.md"
    "dev|usr/include/Z41907_QX55210\\.h"
    "dev|${lib}libZ41907_QX55210\\.so"
    "dev|${lib}cmake/Z41907_QX55210/Z41907_QX55210Config\\.cmake"
    "demo|usr/bin/plant_demo_host")
foreach(entry IN LISTS PLANT_PACKAGES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 name)
    list(APPEND required "${component}|usr/share/doc/${name}/copyright"
                         "${component}|usr/share/doc/${name}/changelog\\.Debian\\.gz")
endforeach()
foreach(entry IN LISTS PLANT_PACKAGES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 name)
    package_file(${component} deb)
    run(COMMAND dpkg-deb -c "${deb}" OUTPUT listing)
    string(REPLACE "\n" ";" lines "${listing}")
    set(files "")
    foreach(line IN LISTS lines)
        # "-rw-r--r-- root/root 507 2026-12-18 12:52 ./usr/share/doc/x/copyright", links with " -> target"
        if(line MATCHES "^([-l])[^ ]+ +([^ ]+) +[0-9]+ +[^ ]+ +[^ ]+ +\\./([^ ]+)")
            set(owner "${CMAKE_MATCH_2}")
            set(path "${CMAKE_MATCH_3}")
            if(NOT owner STREQUAL "root/root")
                fail("${name}: ${path} belongs to ${owner}")
            endif()
            list(APPEND files "${path}")
            list(APPEND packaged "${path}")
            set(placed FALSE)
            foreach(rule IN LISTS rules)
                string(REPLACE "|" ";" rule "${rule}")
                list(GET rule 0 rule_component)
                list(GET rule 1 pattern)
                if(path MATCHES "${pattern}")
                    if(NOT rule_component STREQUAL component)
                        fail("${path} lies in ${name}; it belongs to the ${rule_component} package")
                    endif()
                    set(placed TRUE)
                endif()
            endforeach()
            if(NOT placed)
                fail("${name}: ${path} has no place in any package")
            endif()
        endif()
    endforeach()
    foreach(entry IN LISTS required)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 required_component)
        list(GET entry 1 pattern)
        if(required_component STREQUAL component)
            set(match "${files}")
            list(FILTER match INCLUDE REGEX "^${pattern}$")
            if(NOT match)
                fail("${name} lacks ${pattern}:\n${listing}")
            endif()
        endif()
    endforeach()
endforeach()

# Nothing that cmake --install puts in place is left out of the packages (an install rule without
# a package component would be).
run(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/install/usr")
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${WORK_DIR}/install" "${WORK_DIR}/install/*")
foreach(path IN LISTS installed)
    if(NOT path IN_LIST packaged)
        fail("cmake --install puts ${path} in place, but no package carries it")
    endif()
endforeach()

# The Debian documents: a machine-readable copyright file, and a changelog dpkg parses whose top
# entry is this version.
run(COMMAND dpkg-deb -x "${runtime_deb}" "${WORK_DIR}/docs")
set(doc "${WORK_DIR}/docs/usr/share/doc/${runtime_name}")
file(STRINGS "${doc}/copyright" copyright_head LIMIT_COUNT 1)
if(NOT copyright_head STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
    fail("the copyright file is not in the machine-readable format: ${copyright_head}")
endif()
run(COMMAND gzip -dc "${doc}/changelog.Debian.gz" OUTPUT changelog)
file(WRITE "${WORK_DIR}/changelog" "${changelog}")
run(COMMAND dpkg-parsechangelog -l "${WORK_DIR}/changelog" -S Version OUTPUT changelog_version)
string(STRIP "${changelog_version}" changelog_version)
if(NOT changelog_version STREQUAL version)
    fail("the changelog's top entry is ${changelog_version}, the packages are ${version}")
endif()
