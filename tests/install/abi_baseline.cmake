# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# cmake -DMODE=check|write -DLIBRARIES=a,b -DHEADERS=a,b -DBASELINE_DIR=... -DWORK_DIR=...
#       -DSOURCE_DIR=... -DBUILD_DIR=... -P abi_baseline.cmake
# The ABI of the shared LIBRARIES (built with debugging information and without internal
# exports) as abidw describes it, limited to the types of the installed HEADERS. MODE=write
# keeps it as BASELINE_DIR/<soname>.abi (./run abi-baseline); MODE=check compares it with that
# baseline by abidiff and fails on any change of our functions, variables and the types of the
# installed headers (abi_suppressions.ini leaves out the other libraries' inline code the
# libraries carry copies of, which the optimisation decides on). The description names no folder of the machine
# (SOURCE_DIR and BUILD_DIR become SOURCE and BUILD), so that it is the same wherever it is made.
# A baseline of a library that is no longer built fails the check too; MODE=write removes it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_steps.cmake)
wa_require_variables(MODE LIBRARIES HEADERS BASELINE_DIR WORK_DIR SOURCE_DIR BUILD_DIR)
string(REPLACE "," ";" LIBRARIES "${LIBRARIES}")
string(REPLACE "," ";" HEADERS "${HEADERS}")

file(REMOVE_RECURSE ${WORK_DIR})
set(headers_dir ${WORK_DIR}/include)
file(COPY ${HEADERS} DESTINATION ${headers_dir})

# abidiff's exit status is a set of bits.
set(bits "1:an error of abidiff" "2:a wrong use of abidiff"
    "4:a change of the ABI (types or functions added or changed)"
    "8:an incompatible change of the ABI (something removed or changed incompatibly)")

set(failures)
# A baseline of a library no longer built: the library is gone, which breaks every program that
# runs with it. Writing drops its baseline.
set(sonames)
foreach(library IN LISTS LIBRARIES)
    get_filename_component(soname ${library} NAME)
    list(APPEND sonames ${soname})
endforeach()
file(GLOB baselines RELATIVE ${BASELINE_DIR} ${BASELINE_DIR}/*.abi)
foreach(baseline IN LISTS baselines)
    string(REGEX REPLACE "\\.abi$" "" soname "${baseline}")
    if(soname IN_LIST sonames)
        continue()
    endif()
    if(MODE STREQUAL "write")
        file(REMOVE ${BASELINE_DIR}/${baseline})
        message(STATUS "removed ${BASELINE_DIR}/${baseline}: no such library is built")
    else()
        list(APPEND failures "${soname}: in the baseline, but no longer built")
    endif()
endforeach()
foreach(library IN LISTS LIBRARIES)
    get_filename_component(soname ${library} NAME)
    run("abidw of ${soname}" abidw --no-corpus-path --no-comp-dir-path --no-show-locs
        --type-id-style hash --headers-dir ${headers_dir} --drop-private-types
        --drop-undefined-syms ${library})
    string(REPLACE "${BUILD_DIR}" "BUILD" abi "${last_output}")
    string(REPLACE "${SOURCE_DIR}" "SOURCE" abi "${abi}")
    if(MODE STREQUAL "write")
        file(WRITE ${BASELINE_DIR}/${soname}.abi "${abi}")
        message(STATUS "wrote ${BASELINE_DIR}/${soname}.abi")
        continue()
    endif()
    set(baseline ${BASELINE_DIR}/${soname}.abi)
    if(NOT EXISTS ${baseline})
        list(APPEND failures "${soname}: no baseline ${baseline} (./run abi-baseline makes it)")
        continue()
    endif()
    file(WRITE ${WORK_DIR}/${soname}.abi "${abi}")
    execute_process(COMMAND abidiff --no-show-locs --no-unreferenced-symbols
        --suppressions ${CMAKE_CURRENT_LIST_DIR}/abi_suppressions.ini --headers-dir1 ${headers_dir}
        --headers-dir2 ${headers_dir} ${baseline} ${WORK_DIR}/${soname}.abi
        RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
    if(result EQUAL 0)
        message(STATUS "${soname}: the ABI of the baseline")
        continue()
    endif()
    set(said)
    foreach(bit IN LISTS bits)
        string(REPLACE ":" ";" bit "${bit}")
        list(GET bit 0 value)
        list(GET bit 1 meaning)
        math(EXPR set "(${result}) & ${value}")
        if(NOT set EQUAL 0)
            list(APPEND said "${meaning}")
        endif()
    endforeach()
    string(REPLACE ";" ", " said "${said}")
    list(APPEND failures "${soname}: abidiff says ${result}: ${said}\n${report}${errors}")
endforeach()

if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "The ABI differs from the baseline in abi/. If the change is meant, "
        "raise WA_SOVERSION in CMakeLists.txt where it breaks what the baseline offered (README, "
        "\"The ABI baseline\"), and write the new baseline with ./run abi-baseline.\n"
        "${failures}")
endif()
