# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
#
# cmake -DFIELDS_DIR=<dir> -P fields_dependencies.cmake
#
# Reads the quoted includes of the .h and .cpp files in FIELDS_DIR and fails, naming them, on
# any cycle among the files, and on any file other than the control hosts and the helpers over
# them that includes a host's header: the fields and the parts below the host know nothing of
# it. A class's header, its source and its private header (X.h, X.cpp, X_p.h) are one node;
# includes of files outside FIELDS_DIR do not count.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${FIELDS_DIR}")
    message(FATAL_ERROR "FIELDS_DIR is no folder: '${FIELDS_DIR}'")
endif()

# The host headers, and the nodes that may include them: the hosts themselves and the scope
# that forms use over them.
set(host_headers waFieldHost.h waEraFieldHost.h)
set(host_side waFieldHost waEraFieldHost waReadingScope)

# A file without a public header of its own whose name is a host's followed by a job
# (waFieldHostKeys.cpp, waFieldHostOperations_p.h) implements that host: it is the host's node.
function(node_of file out)
    get_filename_component(stem "${file}" NAME_WLE)
    string(REGEX REPLACE "_p$" "" stem "${stem}")
    if(NOT EXISTS "${FIELDS_DIR}/${stem}.h")
        foreach(host IN LISTS host_side)
            if(stem MATCHES "^${host}[A-Z]")
                set(stem "${host}")
                break()
            endif()
        endforeach()
    endif()
    set(${out} "${stem}" PARENT_SCOPE)
endfunction()

file(GLOB files RELATIVE "${FIELDS_DIR}" "${FIELDS_DIR}/*.h" "${FIELDS_DIR}/*.cpp")
list(SORT files)
set(nodes)
set(faults)
foreach(file IN LISTS files)
    node_of("${file}" node)
    list(APPEND nodes "${node}")
endforeach()
list(REMOVE_DUPLICATES nodes)

foreach(file IN LISTS files)
    node_of("${file}" node)
    file(STRINGS "${FIELDS_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        if(NOT EXISTS "${FIELDS_DIR}/${included}")
            continue()
        endif()
        if(included IN_LIST host_headers AND NOT node IN_LIST host_side)
            list(APPEND faults "${file} includes the host header ${included}")
        endif()
        node_of("${included}" target)
        if(NOT target STREQUAL node)
            list(APPEND edges_${node} "${target}")
        endif()
    endforeach()
    if(DEFINED edges_${node})
        list(REMOVE_DUPLICATES edges_${node})
    endif()
endforeach()

# Depth-first search; a node met again on the path closes a cycle, which is named from where
# it starts. state_<node>: 1 on the path, 2 done.
set(cycles)
function(visit node path)
    set(state_${node} 1 PARENT_SCOPE)
    set(state_${node} 1)
    list(APPEND path "${node}")
    foreach(next IN LISTS edges_${node})
        if("${state_${next}}" STREQUAL "1")
            list(FIND path "${next}" at)
            list(SUBLIST path ${at} -1 loop)
            list(APPEND loop "${next}")
            list(JOIN loop " -> " text)
            list(APPEND cycles "${text}")
        elseif(NOT "${state_${next}}" STREQUAL "2")
            visit("${next}" "${path}")
            foreach(n IN LISTS nodes)
                set(state_${n} "${state_${n}}")
            endforeach()
        endif()
    endforeach()
    set(state_${node} 2)
    foreach(n IN LISTS nodes)
        set(state_${n} "${state_${n}}" PARENT_SCOPE)
    endforeach()
    set(cycles "${cycles}" PARENT_SCOPE)
endfunction()

foreach(node IN LISTS nodes)
    if(NOT "${state_${node}}" STREQUAL "2")
        visit("${node}" "")
    endif()
endforeach()

foreach(cycle IN LISTS cycles)
    list(APPEND faults "include cycle: ${cycle}")
endforeach()
list(LENGTH nodes count)
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "the files of ${FIELDS_DIR} depend in a circle or on their host:\n  ${text}")
endif()
message(STATUS "${count} nodes, no cycle, no part or field includes its host")
