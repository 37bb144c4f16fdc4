# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# Debian packages (./run package, cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr and a shared library): one with the two programs (the Programs
# component), one with the shared library the programs and every application of the controls
# run with (Runtime), and one with the library's development files (every other component:
# headers, the libraries' .so links, the CMake package, the pkg-config file, and whatever else
# installs beside them, such as a Designer plugin). Include after every install rule.
include(GNUInstallDirs)

# The Japanese gothic the programs draw their forms in.
set(WA_FONT_PACKAGE fonts-vlgothic)
set(wa_programs_package koyomi-kibetsu)
# Named after the libraries' SONAME version, as Debian names run-time library packages.
set(wa_runtime_package libwacontrols${WA_SOVERSION})
set(wa_development_package libwacontrols-dev)
set(wa_contact "WaControls developers <maintainers@wacontrols.org>")

# Each package's copyright notice and changelog, where Debian keeps them.
set(wa_programs_component Programs)
set(wa_runtime_component Runtime)
set(wa_development_component Development)
foreach(group programs runtime development)
    set(package ${wa_${group}_package})
    set(component ${wa_${group}_component})
    set(version ${PROJECT_VERSION})
    set(contact ${wa_contact})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
        ${CMAKE_BINARY_DIR}/packaging/${package}/changelog @ONLY)
    execute_process(COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/${package}/changelog
        RESULT_VARIABLE gzip_result)
    if(NOT gzip_result EQUAL 0)
        message(FATAL_ERROR "gzip of the ${package} changelog failed")
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        ${CMAKE_BINARY_DIR}/packaging/${package}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

get_cmake_property(wa_components COMPONENTS)
foreach(component IN LISTS wa_components)
    string(TOUPPER ${component} upper)
    if(component STREQUAL "Programs")
        set(CPACK_COMPONENT_${upper}_GROUP programs)
    elseif(component STREQUAL "Runtime")
        set(CPACK_COMPONENT_${upper}_GROUP runtime)
    else()
        set(CPACK_COMPONENT_${upper}_GROUP development)
    endif()
endforeach()
set(CPACK_COMPONENTS_ALL ${wa_components})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wacontrols)
set(CPACK_PACKAGE_VENDOR "WaControls developers")
set(CPACK_PACKAGE_CONTACT ${wa_contact})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://wacontrols.org/")
# Libraries that installed programs and plugins link come from dpkg-shlibdeps; it finds ours
# in the build tree, and the dependency on their package is stated below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/controls)
set(wa_runtime_dependency "${wa_runtime_package} (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME ${wa_programs_package})
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
# Beside the libraries: the font, and Qt's own translations for its dialogs in Japanese.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS
    "${wa_runtime_dependency}, ${WA_FONT_PACKAGE}, qt6-translations-l10n")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
    "Japanese era date and fiscal quarter entry, tried out on the desktop
Koyomi shows the era-aware date and time entry control TwaDateEdit: the year
typed as a Western year or as a year of a Japanese era, month, day, hour,
minute and second in fields of their own, with switches for every setting,
an age calculation and an input check. Kibetsu shows the period entry
control TwaShihanEdit: a quarter or half of a fiscal or calendar year, with
its first and last day. Both programs have a Japanese user interface.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${wa_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "Japanese era date and fiscal quarter entry controls for Qt 6
The WaControls library offers two Qt 6 Widgets input controls: TwaDateEdit,
an era-aware date and time entry with validation, error messages and age
calculation, and TwaShihanEdit, a fiscal or calendar year quarter and
half-year entry. This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${wa_development_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${wa_runtime_dependency}, qt6-base-dev (>= 6.4), libicu-dev")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "Japanese era date and fiscal quarter entry controls for Qt 6 (development)
The WaControls library offers two Qt 6 Widgets input controls: TwaDateEdit,
an era-aware date and time entry with validation, error messages and age
calculation, and TwaShihanEdit, a fiscal or calendar year quarter and
half-year entry. This package holds the headers, the links to the libraries,
the CMake package (find_package(WaControls)), the pkg-config file, the Qt
Designer plugin and the API reference for Qt Creator and Qt Assistant.")
# The run-time package tells dpkg-shlibdeps what depends on its libraries, and lets the linker
# cache learn of them.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
file(WRITE ${CMAKE_BINARY_DIR}/debian-runtime/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian-runtime/triggers)

include(CPack)
