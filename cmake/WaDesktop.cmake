# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# A program as the desktop knows it. In the calling folder, desktop/ holds ID.desktop (the
# desktop entry), ID.metainfo.xml.in (its AppStream metadata), ID.svg (its icon), ID being the
# reverse-DNS id of the program, and TARGET.1.in (its manual page). The metadata and the manual
# page are configured with the version and the releases of CHANGELOG.md (WaReleases.cmake):
# @PROJECT_VERSION@, @WA_RELEASE_DATE@ and, in the metadata's <releases>,
# @WA_APPSTREAM_RELEASES@. The icon's PNG sizes are rendered from the SVG at build time; they are
# also the window icon at run time (resources :/icons/hicolor/SIZExSIZE/apps/ID.png).
# Everything installs as the Programs component.
include(GNUInstallDirs)

find_program(WA_RSVG_CONVERT rsvg-convert REQUIRED)

# The sizes the hicolor theme has folders for, up to the largest the menus use.
set(WA_ICON_SIZES 16 22 24 32 48 64 128 256)

function(wa_desktop_program target id)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
    set(theme ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
    set(pngs)
    foreach(size ${WA_ICON_SIZES})
        set(png ${theme}/${size}x${size}/apps/${id}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${theme}/${size}x${size}/apps
            COMMAND ${WA_RSVG_CONVERT} --width ${size} --height ${size} --format png
                    --output ${png} ${source}/${id}.svg
            DEPENDS ${source}/${id}.svg
            COMMENT "Rendering the ${size} px icon of ${target}")
        list(APPEND pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            COMPONENT Programs)
    endforeach()
    qt_add_resources(${target} ${target}_icon PREFIX /icons BASE ${CMAKE_CURRENT_BINARY_DIR}/icons
        FILES ${pngs})
    set_target_properties(${target} PROPERTIES WA_DESKTOP_ID ${id} WA_ICON_DIR ${theme})

    configure_file(${source}/${target}.1.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.1 @ONLY)
    configure_file(${source}/${id}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml
        @ONLY)
    set(manual ${CMAKE_CURRENT_BINARY_DIR}/${target}.1.gz)
    add_custom_command(OUTPUT ${manual}
        COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/${target}.1 > ${manual}
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${target}.1
        COMMENT "Compressing the manual page of ${target}")
    add_custom_target(${target}_manual ALL DEPENDS ${manual})
    install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Programs)

    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Programs)
    install(FILES ${source}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT Programs)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Programs)
    install(FILES ${source}/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT Programs)
endfunction()
