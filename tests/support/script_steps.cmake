# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# What the tests written as CMake scripts share.

# Fails unless every named variable was given (-DNAME=...) and is not empty.
function(wa_require_variables)
    foreach(var IN LISTS ARGN)
        if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
            message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE}: ${var} is not set")
        endif()
    endforeach()
endfunction()

# Runs one step of the test, a command, and fails with all it wrote unless it succeeds; what it
# wrote to its standard output is last_output afterwards.
function(run step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step} failed (${result}):\n${output}\n${errors}")
    endif()
    message(STATUS "${step}: ok")
    set(last_output "${output}" PARENT_SCOPE)
endfunction()
