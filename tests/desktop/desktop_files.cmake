# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DICON_SIZES=16,22,... -DVERSION=... -P desktop_files.cmake
# Installs the programs' component into a scratch prefix and checks what the desktop reads.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_steps.cmake)
wa_require_variables(BUILD_DIR WORK_DIR ICON_SIZES VERSION)

# Width and height from a PNG file's header.
function(png_size file out)
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Programs)

file(GLOB entries ${prefix}/share/applications/*.desktop)
list(LENGTH entries count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected a desktop entry for each of the two programs: ${entries}")
endif()
foreach(entry IN LISTS entries)
    get_filename_component(id ${entry} NAME_WLE)
    run("desktop-file-validate ${id}" desktop-file-validate ${entry})
    run("appstreamcli validate ${id}" appstreamcli validate --no-net --pedantic
        ${prefix}/share/metainfo/${id}.metainfo.xml)

    # The licence, and the project's version as the newest release.
    file(READ ${prefix}/share/metainfo/${id}.metainfo.xml metainfo)
    if(NOT metainfo MATCHES "<project_license>MIT</project_license>")
        message(FATAL_ERROR "${id}'s metadata names no MIT project licence")
    endif()
    string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${metainfo}")
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        message(FATAL_ERROR "${id}'s newest release is '${CMAKE_MATCH_1}', not ${VERSION}")
    endif()

    # The program the entry starts, and the icon it names in every size of the theme.
    file(STRINGS ${entry} exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
    if(NOT EXISTS ${prefix}/bin/${exec})
        message(FATAL_ERROR "${id} starts ${exec}, which is not installed in bin/")
    endif()
    # Its manual page, of this version.
    set(manual ${prefix}/share/man/man1/${exec}.1.gz)
    run("manual page of ${exec}" gzip -dc ${manual})
    string(REPLACE "." "\\." version_pattern "${VERSION}")
    if(NOT last_output MATCHES "\n\\.TH [A-Z]+ 1 [0-9-]+ \"WaControls ${version_pattern}\"")
        message(FATAL_ERROR "the manual page of ${exec} is not headed with version ${VERSION}")
    endif()
    file(STRINGS ${entry} icon REGEX "^Icon=")
    if(NOT icon STREQUAL "Icon=${id}")
        message(FATAL_ERROR "${id} names the icon '${icon}', not its own id")
    endif()
    if(NOT EXISTS ${prefix}/share/icons/hicolor/scalable/apps/${id}.svg)
        message(FATAL_ERROR "${id} has no scalable icon")
    endif()
    foreach(size IN LISTS ICON_SIZES)
        set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${id}.png)
        if(NOT EXISTS ${png})
            message(FATAL_ERROR "${id} has no ${size} px icon")
        endif()
        png_size(${png} actual)
        if(NOT actual STREQUAL "${size}x${size}")
            message(FATAL_ERROR "the ${size} px icon of ${id} is ${actual}")
        endif()
    endforeach()
endforeach()
# The whole tree: each metainfo file finds its desktop entry and icon.
run("appstreamcli validate-tree" appstreamcli validate-tree --no-net --pedantic ${prefix})
