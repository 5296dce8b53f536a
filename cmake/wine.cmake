# The tests of a Windows build run under wine (Debian's wine and wine64): every test program
# through CMake's emulator, the command-line companion's scenarios through a launcher of their
# own. The wine prefix lives in the build folder, made once at build time before any test
# runs, so that a fresh build starts from nothing.
find_program(VIRELOUP_WINE wine64 PATHS /usr/lib/wine REQUIRED)
find_program(VIRELOUP_WINESERVER wineserver PATHS /usr/lib/wine REQUIRED)

# The compiler's runtime libraries, found where the compiler keeps them.
set(dossiers_dll)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE chemin_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${chemin_dll}" OR NOT EXISTS "${chemin_dll}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    file(REAL_PATH "${chemin_dll}" chemin_dll)
    get_filename_component(dossier_dll "${chemin_dll}" DIRECTORY)
    list(APPEND dossiers_dll "${dossier_dll}")
endforeach()
list(REMOVE_DUPLICATES dossiers_dll)
string(JOIN ":" VIRELOUP_DOSSIERS_DLL ${dossiers_dll})

set(VIRELOUP_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/wine/lance.sh ${VIRELOUP_WINE}
                                  ${VIRELOUP_WINEPREFIX} ${VIRELOUP_DOSSIERS_DLL})

add_custom_command(OUTPUT ${VIRELOUP_WINEPREFIX}/system.reg
                   COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/prefixe.sh ${VIRELOUP_WINE}
                           ${VIRELOUP_WINESERVER} ${VIRELOUP_WINEPREFIX}
                   DEPENDS ${PROJECT_SOURCE_DIR}/tests/wine/prefixe.sh
                   COMMENT "Making the wine prefix of the tests"
                   VERBATIM)
add_custom_target(prefixe_wine ALL DEPENDS ${VIRELOUP_WINEPREFIX}/system.reg)

# A launcher `sortie` that runs the Windows program of `cible` under wine with the arguments
# it is given, for scripts that take a program to run.
function(lanceur_wine cible sortie)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "' '" emulateur)
    file(GENERATE OUTPUT ${sortie}
         CONTENT "#!/bin/sh\nexec '${emulateur}' '$<TARGET_FILE:${cible}>' \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
endfunction()

# The wine session of the tests: every test that runs a Windows program needs it.
foreach(moment debut fin)
    add_test(NAME wine.${moment}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/session.sh ${VIRELOUP_WINE}
                     ${VIRELOUP_WINESERVER} ${VIRELOUP_WINEPREFIX} ${moment})
endforeach()
set_tests_properties(wine.debut PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine.fin PROPERTIES FIXTURES_CLEANUP wine)
set(VIRELOUP_PROPRIETES_TESTS FIXTURES_REQUIRED wine)
