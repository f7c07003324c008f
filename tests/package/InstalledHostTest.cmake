# The demo host as an ERP's developer builds it: the library installed into a fresh prefix with
# cmake --install, the host's folder configured there as a project of its own that sees only the
# prefix (find_package), built and run headless. It must print every print export of the public
# header into PDF files, open and close the receiving screen, and catch the error of a bad
# session by its published type.
# A library built under the sanitizers needs a host built under them too (SANITIZE=ON).
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DWORK_DIR=<scratch> -DGENERATOR=<generator>
#         [-DSANITIZE=ON] -P InstalledHostTest.cmake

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
set(prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")

# The host's folder, copied out of the tree so that nothing but the prefix is near it.
file(COPY "${SOURCE_DIR}/host/" DESTINATION "${WORK_DIR}/host-source")
set(flags "")
if(SANITIZE)
    set(flags "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
endif()
run(${CMAKE_COMMAND} -S "${WORK_DIR}/host-source" -B "${WORK_DIR}/host-build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${flags})
run(${CMAKE_COMMAND} --build "${WORK_DIR}/host-build")
# Its compile lines name no folder of the source tree.
file(READ "${WORK_DIR}/host-build/build.ninja" rules)
foreach(folder IN ITEMS "${SOURCE_DIR}/src" "${SOURCE_DIR}/tests" "${SOURCE_DIR}/include")
    string(FIND "${rules}" "${folder}" at)
    if(NOT at EQUAL -1)
        fail("the host's build reaches into ${folder}")
    endif()
endforeach()

set(ENV{QT_QPA_PLATFORM} offscreen)
set(out "${WORK_DIR}/out")
execute_process(COMMAND "${WORK_DIR}/host-build/plant_demo_host" --out "${out}" WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
if(NOT result EQUAL 0)
    fail("the installed demo host failed (${result}):\n${output}\n${errors}")
endif()

# Every print export the installed public header declares printed at least one page.
file(STRINGS "${prefix}/include/Z41907_QX55210.h" declarations REGEX "^void ex_[A-Za-z_]+\\(void\\* FormVariable\\);")
list(LENGTH declarations count)
if(NOT count EQUAL 38)
    fail("the installed header declares ${count} print exports, not 38")
endif()
foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^void (ex_[A-Za-z_]+)\\(.*" "\\1" name "${declaration}")
    string(REGEX MATCH "host: ${name} \\([^)]*\\) of orders 1001, 1002: ([0-9]+) page\\(s\\) in ([a-z_]+\\.pdf)"
           printed "${output}")
    if(NOT printed OR CMAKE_MATCH_1 LESS 1)
        fail("${name} printed no page:\n${output}")
    endif()
    file(READ "${out}/${CMAKE_MATCH_2}" head LIMIT 5 HEX)
    if(NOT head STREQUAL "255044462d") # "%PDF-"
        fail("${CMAKE_MATCH_2} of ${name} is not a PDF")
    endif()
endforeach()

# The certificate and the guide of the two demo orders: one page each, their lines as the
# layouts place them.
foreach(check IN ITEMS
        "ex_impressao_certificado_sanitario_trisell|certificado_sanitario.txt|   CARNE BOVINA CONGELADA - ALCATRA                                            602,500         30,00"
        "ex_impressao_certificado_sanitario_trisell|certificado_sanitario.txt|   CARNE BOVINA CONGELADA - COSTELA                                          1.015,500         50,00"
        "ex_impressao_certificado_sanitario_trisell|certificado_sanitario.txt|                     45870 a 45871                    1                      2.159,750       117,000"
        "ex_impressao_certificado_sanitario_trisell|certificado_sanitario.txt|                                FRIGODEMO - S.I.F 1234"
        "ex_impressao_guia_transito_ostrevo|guia_transito.txt|      CARNE BOVINA CONGELADA - ALCATRA                                                 602,500          30,00"
        "ex_impressao_guia_transito_ostrevo|guia_transito.txt|     OBS : MANTER CONGELADO A -18 GRAUS"
        "ex_impressao_guia_transito_ostrevo|guia_transito.txt|778899 / S.I.F 1234"
        "ex_impressao_certificado_sanitario_moskel|certificado_moskel.txt|        CARNE BOVINA CONGELADA - ALCATRA"
        "ex_impressao_certificado_sanitario_bastem|certificado_bastem.txt|     MANTER CONGELADO A -18 GRAUS"
        "ex_impressao_certificado_sanitario_zentor|certificado_zentor.txt|       CARNE BOVINA CONGELADA - ALCATRA                                                602,500             30,00")
    string(REPLACE "|" ";" parts "${check}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    list(GET parts 2 line)
    file(READ "${out}/${file}" pages)
    string(FIND "${pages}" "${line}" at)
    if(at EQUAL -1)
        fail("${name} lacks the line \"${line}\" in ${file}:\n${pages}")
    endif()
endforeach()
foreach(name IN ITEMS ex_impressao_certificado_sanitario_trisell ex_impressao_guia_transito_ostrevo)
    string(REGEX MATCH "host: ${name} \\([^)]*\\) of orders 1001, 1002: 1 page\\(s\\)" one "${output}")
    if(NOT one)
        fail("${name} did not print one page:\n${output}")
    endif()
endforeach()

foreach(line IN ITEMS "host: a bad session raised platform::EDatabaseError: "
                      "host: session attached"
                      "host: 38 document(s) printed, 0 failed"
                      "host: receiving screen open: "
                      "host: receiving screen closed: yes"
                      "host: done")
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        fail("the installed demo host's output lacks \"${line}\":\n${output}")
    endif()
endforeach()
