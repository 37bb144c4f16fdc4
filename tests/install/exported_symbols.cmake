# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# cmake -DLIBRARIES=a;b -DHEADERS=a;b -P exported_symbols.cmake
# The shared LIBRARIES, built as a consumer gets them (no internal exports), export only the
# public face: every defined dynamic symbol (nm -D --defined-only --demangle) belongs to a class
# or function that one of the installed HEADERS declares with its library's export macro
# (members, vtables, typeinfo, thunks, guard variables and the meta-object data of a class
# included), or is a vague-linkage copy (nm type W, V or u) of another library's inline code or
# template that names none of ours (not ours to hide), or a mark the linker sets. Anything else
# is an internal class or function that leaks, whichever part of the library (the core or the
# widgets) it comes from; the failure names each with its number of symbols.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_steps.cmake)
wa_require_variables(LIBRARIES HEADERS)

# The public names: "class MACRO Name" and "MACRO type Name(" of the installed headers.
set(public)
foreach(header IN LISTS HEADERS)
    file(STRINGS ${header} lines REGEX "WA_(CORE|CONTROLS)_EXPORT")
    set(namespace "")
    file(READ ${header} text)
    if(text MATCHES "\nnamespace wa {")
        set(namespace "wa::")
    endif()
    foreach(line IN LISTS lines)
        if(line MATCHES "^(class|struct) WA_[A-Z]+_EXPORT ([A-Za-z_0-9]+)")
            list(APPEND public ${namespace}${CMAKE_MATCH_2})
        elseif(line MATCHES "^WA_[A-Z]+_EXPORT [^(]*[ *&]([A-Za-z_0-9]+)\\(")
            list(APPEND public ${namespace}${CMAKE_MATCH_1})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES public)
if(NOT public)
    message(FATAL_ERROR "the installed headers declare no exported name")
endif()

set(leaks)
set(checked 0)
foreach(library IN LISTS LIBRARIES)
    run("nm of ${library}" nm -D --defined-only --demangle ${library})
    string(REGEX MATCHALL "[^\n]+" symbols "${last_output}")
    foreach(line IN LISTS symbols)
        if(NOT line MATCHES "^[0-9a-f]* ([A-Za-z]) (.*)$")
            continue()
        endif()
        set(kind ${CMAKE_MATCH_1})
        set(symbol "${CMAKE_MATCH_2}")
        math(EXPR checked "${checked} + 1")
        string(REGEX REPLACE "^(vtable for |typeinfo for |typeinfo name for |VTT for |non-virtual thunk to |virtual thunk to |covariant return thunk to |guard variable for |construction vtable for )+" "" name "${symbol}")
        # The qualified name before its parameters or template arguments.
        string(REGEX REPLACE "[(<[].*$" "" name "${name}")
        string(REGEX REPLACE "^.* " "" name "${name}")
        set(owned FALSE)
        foreach(candidate IN LISTS public)
            # A name of letters, digits, _ and :: is a regular expression of itself.
            if(name MATCHES "^${candidate}(::|$)")
                set(owned TRUE)
                break()
            endif()
        endforeach()
        if(owned)
            continue()
        endif()
        if(kind MATCHES "^[WVu]$" AND NOT name MATCHES "^(wa::|Twa)")
            continue()
        endif()
        # The linker's own marks of the data's end, and AddressSanitizer's marks of exported
        # globals in a sanitized build.
        if(name MATCHES "^(_edata|_end|__bss_start)$" OR symbol MATCHES "^__odr_asan")
            continue()
        endif()
        # Named by its class (or namespace-level function): wa::X or X.
        string(REGEX MATCH "^(wa::)?[A-Za-z_0-9]+" owner "${name}")
        list(APPEND leaks "${owner}")
    endforeach()
endforeach()
message(STATUS "${checked} exported symbols checked against ${public}")

if(leaks)
    list(LENGTH leaks count)
    set(owners ${leaks})
    list(REMOVE_DUPLICATES owners)
    list(SORT owners)
    set(report)
    foreach(owner IN LISTS owners)
        set(of ${leaks})
        list(FILTER of INCLUDE REGEX "^${owner}$")
        list(LENGTH of n)
        list(APPEND report "${owner} (${n})")
    endforeach()
    list(LENGTH owners owner_count)
    string(REPLACE ";" "\n  " report "${report}")
    message(FATAL_ERROR "${count} exported symbols of ${owner_count} classes and functions that "
                        "no installed header declares public:\n  ${report}")
endif()
