# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# The releases CHANGELOG.md lists ("## [X.Y.Z] - YYYY-MM-DD", newest first), for what states the
# version beside the build: the AppStream metadata and the manual pages. The version is
# PROJECT_VERSION; a version without its own section in the changelog stops the configuration,
# so that no package goes out with a version its changelog does not know.
#   WA_RELEASE_DATE          the day of PROJECT_VERSION's release
#   WA_APPSTREAM_RELEASES    <release …/> lines of every release, newest first, for a metainfo file
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md wa_release_lines
     REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
set(WA_APPSTREAM_RELEASES "")
unset(WA_RELEASE_DATE)
foreach(line IN LISTS wa_release_lines)
    string(REGEX REPLACE "^## \\[([0-9.]+)\\] - ([0-9-]+)$" "\\1;\\2" release "${line}")
    list(GET release 0 version)
    list(GET release 1 date)
    if(WA_APPSTREAM_RELEASES)
        string(APPEND WA_APPSTREAM_RELEASES "\n")
    else()
        set(wa_newest_release ${version})
    endif()
    string(APPEND WA_APPSTREAM_RELEASES "    <release version=\"${version}\" date=\"${date}\"/>")
    if(version STREQUAL PROJECT_VERSION)
        set(WA_RELEASE_DATE ${date})
    endif()
endforeach()
if(NOT DEFINED WA_RELEASE_DATE OR NOT wa_newest_release STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md has no section for version ${PROJECT_VERSION} as its newest "
                        "release (\"## [${PROJECT_VERSION}] - YYYY-MM-DD\")")
endif()
