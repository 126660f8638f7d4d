# The third-party libraries: the targets cryptopp, sqlite3, fmt and gmock.

foreach(name cryptopp sqlite3 fmt)
    add_library(${name} STATIC IMPORTED)
    set_target_properties(${name} PROPERTIES
        IMPORTED_LOCATION ${VANTREL_LIBRARIES}/lib/lib${name}.a
        INTERFACE_INCLUDE_DIRECTORIES ${VANTREL_LIBRARIES}/include)
endforeach()
target_compile_definitions(cryptopp INTERFACE CRYPTOPP_DISABLE_ASM CRYPTOPP_ENABLE_NAMESPACE_WEAK=1)

set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
