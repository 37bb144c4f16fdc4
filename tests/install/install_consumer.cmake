# cmake -DBUILD_DIR=... -DBUILD_TARGETS=a,b -DBUILD_TYPE=... -DCXX_COMPILER=...
#       [-DCXX_FLAGS=... -DLINKER_FLAGS=...] (the build's own, so that a sanitized build links)
#       -DCONSUMER_DIR=... -DWORK_DIR=... -P install_consumer.cmake
foreach(var BUILD_DIR BUILD_TARGETS CXX_COMPILER CONSUMER_DIR WORK_DIR)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "install_consumer.cmake: ${var} is not set")
    endif()
endforeach()

function(run step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step} failed (${result}):\n${output}")
    endif()
    message(STATUS "${step}: ok")
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})

string(REPLACE "," ";" targets "${BUILD_TARGETS}")
run("build of the installed libraries" ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${targets})
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run("consumer configure" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${consumer_build}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
run("consumer build" ${CMAKE_COMMAND} --build ${consumer_build})
run("consumer run" ${consumer_build}/wa_consumer)
message(STATUS "consumer said: ${last_output}")
