# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# cmake -DKIND=static|shared -DSOURCE_DIR=... -DBUILD_DIR=... -DBUILD_TARGETS=a,b
#       -DBUILD_TYPE=... -DCXX_COMPILER=... -DCONSUMER_DIR=... -DWORK_DIR=... -DVERSION=...
#       [-DCXX_FLAGS=... -DLINKER_FLAGS=...] -P install_consumer.cmake
# BUILD_DIR is configured here with static (KIND=static) or shared libraries, no tests and no
# internal exports, and kept for the next run. The libraries and the consumers are built with the
# build's own compiler and linker flags, so that a sanitized build links. JOBS in the environment
# lowers how many compilers run (default: every core).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_steps.cmake)
wa_require_variables(KIND SOURCE_DIR BUILD_DIR BUILD_TARGETS CXX_COMPILER CONSUMER_DIR WORK_DIR
    VERSION)

set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})

if(KIND STREQUAL "shared")
    set(shared ON)
else()
    set(shared OFF)
endif()
run("configure of the ${KIND} libraries" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}
    -DBUILD_SHARED_LIBS=${shared} -DWA_BUILD_TESTS=OFF -DWA_INTERNAL_EXPORTS=OFF
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}")
string(REPLACE "," ";" targets "${BUILD_TARGETS}")
if(DEFINED ENV{JOBS})
    set(jobs $ENV{JOBS})
else()
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
run("build of the installed libraries" ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel ${jobs}
    --target ${targets})
# The run-time libraries and the development files, as their two packages install them.
foreach(component Runtime Development)
    run("install of ${component}" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
        --component ${component})
endforeach()

# What a consumer gets: the public headers under WaControls/, and no test double among them.
file(GLOB headers RELATIVE ${prefix}/include/WaControls ${prefix}/include/WaControls/*.h)
foreach(header waDateEdit.h waShihanEdit.h wa_core_export.h waControlsExport.h)
    if(NOT header IN_LIST headers)
        message(FATAL_ERROR "${header} is not installed under include/WaControls/")
    endif()
endforeach()
set(all_headers ${WORK_DIR}/all_headers.cpp)
file(WRITE ${all_headers} "")
foreach(header IN LISTS headers)
    file(READ ${prefix}/include/WaControls/${header} text)
    if(text MATCHES "RecordingMessageSink")
        message(FATAL_ERROR "the test double in ${header} is installed")
    endif()
    file(APPEND ${all_headers} "#include <WaControls/${header}>\n")
endforeach()
file(GLOB_RECURSE libraries ${prefix}/lib*/libWaControls.*)
if(KIND STREQUAL "shared" AND NOT libraries MATCHES "libWaControls\\.so")
    message(FATAL_ERROR "no shared library installed: ${libraries}")
elseif(KIND STREQUAL "static" AND NOT libraries MATCHES "libWaControls\\.a")
    message(FATAL_ERROR "no static library installed: ${libraries}")
endif()
list(GET libraries 0 library)
get_filename_component(libdir "${library}" DIRECTORY)
# The core is built into the controls' library: no other library of ours is installed beside it.
file(GLOB installed_libraries RELATIVE ${libdir} ${libdir}/lib*)
list(FILTER installed_libraries EXCLUDE REGEX "^libWaControls(Shared)?\\.")
if(installed_libraries)
    message(FATAL_ERROR "libraries installed beside libWaControls: ${installed_libraries}")
endif()

# The developers' example, exactly as README.md shows it: the first C++ block after its marker.
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "<!-- The consumer test under tests/install/" marker)
if(marker EQUAL -1)
    message(FATAL_ERROR "README.md has no example for the consumer test")
endif()
string(SUBSTRING "${readme}" ${marker} -1 readme)
string(FIND "${readme}" "```cpp\n" start)
string(FIND "${readme}" "\n```\n" end)
math(EXPR start "${start} + 7")
math(EXPR length "${end} + 1 - ${start}")
string(SUBSTRING "${readme}" ${start} ${length} example)
file(WRITE ${WORK_DIR}/example.cpp "${example}")

# The version the package states is the project's, and which requests it answers: before 1.0
# only the same minor version, from the same patch level down (SameMinorVersion).
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" parts "${VERSION}")
set(major ${CMAKE_MATCH_1})
set(minor ${CMAKE_MATCH_2})
set(patch ${CMAKE_MATCH_3})
math(EXPR next_minor "${minor} + 1")
math(EXPR next_patch "${patch} + 1")
set(version_file ${libdir}/cmake/WaControls/WaControlsConfigVersion.cmake)
# Each request as find_package gives it to the version file, and whether it must be answered.
set(requests "${major}.${minor}:TRUE" "${VERSION}:TRUE" "${major}.${minor}.${next_patch}:FALSE"
    "${major}.${next_minor}:FALSE")
if(major EQUAL 0)
    list(APPEND requests "0:FALSE")
    if(minor GREATER 0)
        math(EXPR previous_minor "${minor} - 1")
        list(APPEND requests "0.${previous_minor}:FALSE")
    endif()
else()
    list(APPEND requests "${major}:TRUE")
endif()
foreach(request IN LISTS requests)
    string(REPLACE ":" ";" request "${request}")
    list(GET request 0 PACKAGE_FIND_VERSION)
    list(GET request 1 expected)
    string(REPLACE "." ";" find_parts "${PACKAGE_FIND_VERSION}.0.0")
    list(GET find_parts 0 PACKAGE_FIND_VERSION_MAJOR)
    list(GET find_parts 1 PACKAGE_FIND_VERSION_MINOR)
    list(GET find_parts 2 PACKAGE_FIND_VERSION_PATCH)
    unset(PACKAGE_VERSION_COMPATIBLE)
    include(${version_file})
    if(NOT PACKAGE_VERSION STREQUAL VERSION)
        message(FATAL_ERROR "the CMake package states version ${PACKAGE_VERSION}, not ${VERSION}")
    endif()
    if((PACKAGE_VERSION_COMPATIBLE AND NOT expected) OR (NOT PACKAGE_VERSION_COMPATIBLE AND expected))
        message(FATAL_ERROR "a request for version ${PACKAGE_FIND_VERSION} of the package "
                            "${VERSION} is answered '${PACKAGE_VERSION_COMPATIBLE}'")
    endif()
endforeach()
message(STATUS "CMake package version ${VERSION}: ok")
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
run("pkg-config version" pkg-config --modversion WaControls)
string(STRIP "${last_output}" pc_version)
if(NOT pc_version STREQUAL VERSION)
    message(FATAL_ERROR "the pkg-config file states version ${pc_version}, not ${VERSION}")
endif()
# README tells developers the version to ask for; the consumer asks for it as written there.
file(READ ${SOURCE_DIR}/README.md whole_readme)
string(REGEX MATCHALL "find_package\\(WaControls [^ )]+" asked "${whole_readme}")
list(REMOVE_DUPLICATES asked)
if(NOT asked STREQUAL "find_package(WaControls ${major}.${minor}")
    message(FATAL_ERROR "README.md asks for ${asked}, not ${major}.${minor}")
endif()

run("consumer configure" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${consumer_build}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DEXAMPLE_SOURCE=${WORK_DIR}/example.cpp
    -DWA_VERSION=${major}.${minor}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run("consumer build" ${CMAKE_COMMAND} --build ${consumer_build})
run("consumer run" ${consumer_build}/wa_consumer)
message(STATUS "consumer said: ${last_output}")
run("README example run" ${consumer_build}/wa_example)
# A project that links the core under its former target of its own.
run("core consumer run" ${consumer_build}/wa_core_consumer)

# The Designer form, compiled and loaded through the installed plugin, where one was built.
file(GLOB_RECURSE plugins ${prefix}/libwacontrolsplugin.so)
list(FILTER plugins INCLUDE REGEX "/designer/libwacontrolsplugin\\.so$")
if(plugins)
    list(GET plugins 0 plugin)
    get_filename_component(plugin_dir "${plugin}" DIRECTORY)
    run("Designer form run" ${consumer_build}/wa_consumer_form ${plugin_dir}
        ${CONSUMER_DIR}/form.ui)
    message(STATUS "form said: ${last_output}")
endif()

# The same program without CMake, from the pkg-config file alone; every installed header on
# its own include path compiles, in the C++ standard the file asks for (the compiler's own
# default is older than the C++20 the headers need).
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
run("pkg-config" pkg-config --cflags --libs WaControls)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
if(NOT "-std=c++20" IN_LIST flags)
    message(FATAL_ERROR "pkg-config --cflags WaControls asks for no -std=c++20: ${flags}")
endif()
separate_arguments(build_flags UNIX_COMMAND "${CXX_FLAGS} ${LINKER_FLAGS}")
run("headers compile" ${CXX_COMPILER} -fPIC -fsyntax-only ${flags} ${all_headers})
# The consumer clicks its buttons with QtTest, which the package does not bring.
run("pkg-config of QtTest" pkg-config --cflags --libs Qt6Test)
string(STRIP "${last_output}" test_flags)
separate_arguments(test_flags UNIX_COMMAND "${test_flags}")
run("pkg-config consumer build" ${CXX_COMPILER} -fPIC ${build_flags}
    ${CONSUMER_DIR}/main.cpp ${flags} ${test_flags} -o ${WORK_DIR}/wa_pkgconfig_consumer)
set(ENV{LD_LIBRARY_PATH} ${libdir})
run("pkg-config consumer run" ${WORK_DIR}/wa_pkgconfig_consumer)
