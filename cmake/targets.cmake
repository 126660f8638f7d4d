# The kinds of target that the project has. All of them take
#
#   SOURCES    files of the current folder
#   USES       the project's own libraries
#   LIBRARIES  everything else to link
#
# Each library exists twice: as it ships, and as NAME_checked, with undefined-behaviour traps and the
# standard library's assertions. Binaries take the checked ones unless they say SHIPPING.

include(GoogleTest)

function(_vantrel_configure target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHIPPING" "" "SOURCES;USES;LIBRARIES")
    set(options ${VANTREL_SHIPPING_OPTIONS})
    if(NOT arg_SHIPPING)
        set(options ${VANTREL_CHECKED_OPTIONS})
        list(TRANSFORM arg_USES APPEND _checked)
    endif()
    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${VANTREL_WARNINGS};${options}>")
    # "com/object.h" lies in src, "standins/model/product.h" in the root, "support/process.h" in tests.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}
                                                 ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LIBRARIES})
endfunction()

# A static library. Either variant is built only when a binary needs it.
function(vantrel_library name)
    add_library(${name} STATIC EXCLUDE_FROM_ALL)
    add_library(${name}_checked STATIC EXCLUDE_FROM_ALL)
    _vantrel_configure(${name} SHIPPING ${ARGN})
    _vantrel_configure(${name}_checked ${ARGN})
endfunction()

# A console program, entered at wmain.
function(vantrel_program name)
    add_executable(${name})
    _vantrel_configure(${name} ${ARGN})
    target_link_options(${name} PRIVATE -municode)
endfunction()

# A DLL. Its exports are those of the .def file among its sources, undecorated.
function(vantrel_module name)
    add_library(${name} MODULE)
    _vantrel_configure(${name} ${ARGN})
    target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup,--exclude-all-symbols)
endfunction()

# A DLL with the four exports of a COM server, registered in the project's Wine prefix.
function(vantrel_server name)
    vantrel_module(${name} ${ARGN} SOURCES ${PROJECT_SOURCE_DIR}/src/server/exports.def)
    vantrel_register(${name})
endfunction()

# A GoogleTest program whose tests each run in a process of their own, for at most TIMEOUT seconds.
# The registry, the pipes, the running object table, the error log and the screen are shared by all programs
# of the prefix, so tests run one at a time unless their program is SELF_CONTAINED: it touches none of these.
# Tests that take the DLL's registration away must run ALONE.
function(vantrel_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SELF_CONTAINED;ALONE" "TIMEOUT" "SOURCES;USES;LIBRARIES")
    vantrel_program(${name} SOURCES ${arg_SOURCES} USES ${arg_USES} test_main LIBRARIES ${arg_LIBRARIES})
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:type_library>)

    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    # A watchdog's timer ends a test process that hangs from outside it, which under Wine leaves the exit code at
    # 0; its report is the failure.
    set(properties TIMEOUT ${arg_TIMEOUT} FAIL_REGULAR_EXPRESSION "Hang in ")
    if(arg_ALONE)
        list(APPEND properties RUN_SERIAL ON)
    elseif(NOT arg_SELF_CONTAINED)
        list(APPEND properties RESOURCE_LOCK prefix)
    endif()
    string(REGEX REPLACE "_tests$" "" subject ${name})
    gtest_discover_tests(${name} TEST_PREFIX ${subject}/ NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()

# Has tools/with-wine install a binary in the prefix whenever it has changed: a DLL with regsvr32, a program
# by running it with the further arguments.
function(vantrel_register target)
    list(JOIN ARGN " " arguments)
    set_property(GLOBAL APPEND_STRING PROPERTY VANTREL_REGISTRATIONS "$<TARGET_FILE_NAME:${target}> ${arguments}\n")
endfunction()

function(vantrel_write_registrations)
    get_property(lines GLOBAL PROPERTY VANTREL_REGISTRATIONS)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/registrations.txt CONTENT "${lines}")
endfunction()

# Compiles NAME.idl of the current folder into NAME.h, NAME_i.c (the GUIDs) and, with TYPELIB, NAME.tlb in the
# current build folder. DEPENDS lists the files that it includes.
function(vantrel_idl name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "TYPELIB" "" "DEPENDS")
    # Wine's declarations are for the IDL compiler alone; the C++ compiler sees the toolchain's.
    set(widl i686-w64-mingw32-widl --win32 -I${PROJECT_SOURCE_DIR}/src/idl -I/usr/include/wine/wine/windows
             -L/usr/lib/i386-linux-gnu/wine/i386-windows)
    set(outputs ${name}.h ${name}_i.c)
    if(arg_TYPELIB)
        list(APPEND outputs ${name}.tlb)
    endif()
    foreach(output IN LISTS outputs)
        add_custom_command(OUTPUT ${output}
            COMMAND ${widl} -o ${CMAKE_CURRENT_BINARY_DIR}/${output} ${name}.idl
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            DEPENDS ${name}.idl ${arg_DEPENDS})
    endforeach()
endfunction()
