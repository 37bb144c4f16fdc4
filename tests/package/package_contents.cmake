# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DFONT_PACKAGE=... -DVERSION=... -DSOVERSION=...
#       -P package_contents.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_steps.cmake)
wa_require_variables(SOURCE_DIR WORK_DIR FONT_PACKAGE VERSION SOVERSION)

function(fail_unless_listed package list)
    foreach(path IN LISTS ARGN)
        if(NOT "./usr/${path}" IN_LIST list)
            message(FATAL_ERROR "${package} lacks /usr/${path}")
        endif()
    endforeach()
endfunction()

set(build ${WORK_DIR}/build)
# JOBS in the environment lowers how many compilers run (default: every core).
if(DEFINED ENV{JOBS})
    set(jobs $ENV{JOBS})
else()
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
run("build of the packages" ${SOURCE_DIR}/packaging/build_packages.sh ${build} ${jobs})
include(${build}/CPackConfig.cmake)

# Each package holds exactly what the install rules put in its components, and what must be
# there is.
set(groups programs runtime development)
set(programs_package ${CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME})
set(runtime_package ${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME})
set(development_package ${CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME})
set(soversion ${SOVERSION})
if(NOT runtime_package STREQUAL "libwacontrols${soversion}")
    message(FATAL_ERROR "the run-time package is ${runtime_package}, not libwacontrols${soversion}")
endif()
foreach(group IN LISTS groups)
    set(package ${${group}_package})
    file(GLOB deb ${CPACK_PACKAGE_DIRECTORY}/${package}_*.deb)
    if(NOT deb)
        message(FATAL_ERROR "no package ${package} in ${CPACK_PACKAGE_DIRECTORY}")
    endif()
    set(${group}_deb ${deb})
    run("contents of ${package}" dpkg-deb --contents ${deb})
    string(REGEX MATCHALL "[^\n]+" lines "${last_output}")
    set(listed)
    foreach(line IN LISTS lines)
        # A symbolic link is listed as "./link -> target".
        string(REGEX REPLACE " -> [^ ]*$" "" line "${line}")
        string(REGEX REPLACE "^.* (\\./[^ ]*)$" "\\1" path "${line}")
        string(REGEX REPLACE "/$" "" path "${path}")
        if(NOT IS_DIRECTORY "${path}" AND NOT line MATCHES "^d")
            list(APPEND listed ${path})
        endif()
    endforeach()
    set(${group}_files ${listed})

    set(installed)
    set(prefix ${WORK_DIR}/install-${group})
    file(REMOVE_RECURSE ${prefix})
    foreach(component IN LISTS CPACK_COMPONENTS_ALL)
        string(TOUPPER ${component} upper)
        if(CPACK_COMPONENT_${upper}_GROUP STREQUAL group)
            run("install of ${component}" ${CMAKE_COMMAND} --install ${build}
                --component ${component} --prefix ${prefix}/usr)
        endif()
    endforeach()
    file(GLOB_RECURSE files RELATIVE ${prefix} ${prefix}/*)
    foreach(file IN LISTS files)
        list(APPEND installed ./${file})
    endforeach()
    list(SORT installed)
    list(SORT listed)
    if(NOT installed STREQUAL listed)
        string(REPLACE ";" "\n  " installed "${installed}")
        string(REPLACE ";" "\n  " listed "${listed}")
        message(FATAL_ERROR "${package} holds\n  ${listed}\nbut its components install\n  ${installed}")
    endif()
endforeach()

set(icons)
foreach(id org.wacontrols.koyomi org.wacontrols.kibetsu)
    list(APPEND icons share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
        share/icons/hicolor/scalable/apps/${id}.svg share/icons/hicolor/48x48/apps/${id}.png
        share/icons/hicolor/256x256/apps/${id}.png)
endforeach()
fail_unless_listed(${programs_package} "${programs_files}" bin/koyomi bin/kibetsu ${icons}
    share/man/man1/koyomi.1.gz share/man/man1/kibetsu.1.gz
    share/doc/${programs_package}/copyright share/doc/${programs_package}/changelog.gz)
set(libdir lib/x86_64-linux-gnu)
fail_unless_listed(${runtime_package} "${runtime_files}"
    ${libdir}/libWaControls.so.${soversion} ${libdir}/libWaControls.so.${VERSION}
    share/doc/${runtime_package}/copyright share/doc/${runtime_package}/changelog.gz)
if(runtime_files MATCHES "/include/|/bin/|\\.so(;|$)")
    message(FATAL_ERROR "${runtime_package} holds more than the run-time libraries: ${runtime_files}")
endif()
# The one library, the core built into it.
set(other_runtime_files ${runtime_files})
list(FILTER other_runtime_files EXCLUDE REGEX "/libWaControls\\.so\\.[0-9.]+$|^\\./usr/share/doc/")
if(other_runtime_files)
    message(FATAL_ERROR "${runtime_package} holds more than the run-time library: ${other_runtime_files}")
endif()
fail_unless_listed(${development_package} "${development_files}"
    include/WaControls/waDateEdit.h include/WaControls/waShihanEdit.h
    include/WaControls/waControlsExport.h include/WaControls/wa_core_export.h
    ${libdir}/libWaControls.so
    lib/x86_64-linux-gnu/cmake/WaControls/WaControlsConfig.cmake
    lib/x86_64-linux-gnu/cmake/WaControls/WaControlsConfigVersion.cmake
    lib/x86_64-linux-gnu/pkgconfig/WaControls.pc
    share/qt6/doc/WaControls.qch share/qt6/doc/WaControls.tags
    share/wacontrols/translations/wacontrols_en.qm
    share/doc/${development_package}/copyright share/doc/${development_package}/changelog.gz)
if(development_files MATCHES "/bin/|recording_message_sink\\.h|\\.a(;|$)|\\.so\\.")
    message(FATAL_ERROR "${development_package} holds programs, the test double, a static "
                        "library or a run-time library")
endif()

# Both packages are of the project's version, and so is the newest entry of their changelogs; both
# carry the licence in Debian's machine-readable form.
foreach(group IN LISTS groups)
    set(package ${${group}_package})
    run("version of ${package}" dpkg-deb --field ${${group}_deb} Version)
    string(STRIP "${last_output}" package_version)
    if(NOT package_version STREQUAL VERSION)
        message(FATAL_ERROR "${package} is version ${package_version}, not ${VERSION}")
    endif()
    set(unpacked_doc ${WORK_DIR}/doc-${group})
    file(REMOVE_RECURSE ${unpacked_doc})
    run("unpacking ${package}" dpkg-deb --extract ${${group}_deb} ${unpacked_doc})
    run("changelog of ${package}" gzip -dc ${unpacked_doc}/usr/share/doc/${package}/changelog.gz)
    string(REGEX MATCH "^[^\n]*" newest "${last_output}")
    if(NOT newest MATCHES "^${package} \\(${package_version}\\) ")
        message(FATAL_ERROR "${package}'s changelog begins '${newest}'")
    endif()
    file(READ ${unpacked_doc}/usr/share/doc/${package}/copyright copyright)
    if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       OR NOT copyright MATCHES "\nLicense: Expat\n")
        message(FATAL_ERROR "${package}'s copyright file states no MIT (Expat) licence in "
                            "Debian's machine-readable format")
    endif()
endforeach()

# Dependencies: the run-time libraries (ours of this very version), the font and Qt's
# translations for the programs (ICU comes with ours); Qt's and ICU's libraries for ours; our libraries and the Qt and
# ICU development packages for the development files.
set(ours "${runtime_package} \\(= ${VERSION}\\)")
run("fields of ${programs_package}" dpkg-deb --field ${programs_deb} Depends)
foreach(dependency ${ours} libqt6widgets6 libqt6gui6 libqt6core6 ${FONT_PACKAGE}
        qt6-translations-l10n)
    if(NOT last_output MATCHES "(^|, )${dependency}( |,|\n|$)")
        message(FATAL_ERROR "${programs_package} does not depend on ${dependency}: ${last_output}")
    endif()
endforeach()
run("fields of ${runtime_package}" dpkg-deb --field ${runtime_deb} Depends)
foreach(dependency libqt6widgets6 libqt6core6 "libicu[0-9]+")
    if(NOT last_output MATCHES "(^|, )${dependency}( |,|\n|$)")
        message(FATAL_ERROR "${runtime_package} does not depend on ${dependency}: ${last_output}")
    endif()
endforeach()
run("fields of ${development_package}" dpkg-deb --field ${development_deb} Depends)
foreach(dependency ${ours} qt6-base-dev libicu-dev)
    if(NOT last_output MATCHES "(^|, )${dependency}( |,|\n|$)")
        message(FATAL_ERROR "${development_package} does not depend on ${dependency}: ${last_output}")
    endif()
endforeach()

# The programs as the desktop finds them once the package is unpacked.
set(unpacked ${WORK_DIR}/unpacked)
file(REMOVE_RECURSE ${unpacked})
run("unpacking ${programs_package}" dpkg-deb --extract ${programs_deb} ${unpacked})
# The programs run with the run-time package's library, not copies of their own.
foreach(program koyomi kibetsu)
    run("dynamic section of ${program}" readelf -d ${unpacked}/usr/bin/${program})
    if(NOT last_output MATCHES "NEEDED[^\n]*\\[libWaControls\\.so\\.${soversion}\\]")
        message(FATAL_ERROR "${program} does not run with libWaControls.so.${soversion}")
    endif()
endforeach()
file(GLOB entries ${unpacked}/usr/share/applications/*.desktop)
run("desktop-file-validate" desktop-file-validate ${entries})
run("appstreamcli validate-tree" appstreamcli validate-tree --no-net --pedantic ${unpacked}/usr)

# Lintian: no error; its other findings are shown.
execute_process(COMMAND lintian --fail-on error --display-info --pedantic
    ${programs_deb} ${runtime_deb} ${development_deb}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian:\n${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian (${result}) found errors:\n${output}\n${errors}")
endif()
