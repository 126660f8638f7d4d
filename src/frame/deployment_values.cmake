# Checks the deployment values and writes them into deployment.cpp. No message here shows a value.
block()
    include(${PROJECT_SOURCE_DIR}/cmake/deployment.cmake)
    if(VANTREL_DEPLOYMENT_FILE)
        include(${VANTREL_DEPLOYMENT_FILE})
    endif()

    function(require name pattern)
        if(NOT "${${name}}" MATCHES "^${pattern}$")
            message(FATAL_ERROR "The deployment value ${name} is malformed: see cmake/deployment.cmake.")
        endif()
    endfunction()

    # 0A1B becomes 0x0A,0x1B,
    function(to_byte_list name)
        string(REGEX REPLACE "(..)" "0x\\1," bytes "${${name}}")
        set(${name} "${bytes}" PARENT_SCOPE)
    endfunction()

    function(run_openssl)
        execute_process(COMMAND openssl ${ARGN} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                        COMMAND_ERROR_IS_FATAL ANY)
    endfunction()

    string(REPEAT "[0-9A-F]" 4 word)
    set(guid "(${word}${word})-(${word})-(${word})-(${word})-(${word}${word}${word})")

    foreach(class NOT_INSTALLED_PLUGIN HTML_PLUGIN VERSION1_PLUGIN HOST_CONNECTOR PRODUCT DATA_ITEM
                  LIGHT_EMITTING_OBJ PHOTOMETRIC_OBJ LAMP_DATA FILTER_CONTROLLER FILTER_OBJ FILTER_RELATION_OBJ)
        string(TOUPPER "${${class}_CLASS}" ${class}_CLASS)
        require(${class}_CLASS "${guid}")
        string(REGEX REPLACE "${guid}" "0x\\1, 0x\\2, 0x\\3" head ${${class}_CLASS})
        string(REGEX REPLACE "${guid}" "\\4\\5" tail ${${class}_CLASS})
        to_byte_list(tail)
        set(${class}_CLASS "{${head}, {${tail}}}")
    endforeach()

    require(CLIENT_KEY "${guid}")
    require(PIPE_ACCESS_KEY "{[-0-9A-Fa-f]+}")
    string(REPEAT "[0-9A-Fa-f]" 32 sixteen_bytes)
    require(INITIALISATION_VECTOR ${sixteen_bytes})
    to_byte_list(INITIALISATION_VECTOR)

    if(NOT FRAMEWORK_KEY_FILE)
        set(FRAMEWORK_KEY_FILE ${CMAKE_CURRENT_BINARY_DIR}/development_key.pem)
        if(NOT EXISTS ${FRAMEWORK_KEY_FILE})
            run_openssl(genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out ${FRAMEWORK_KEY_FILE})
        endif()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FRAMEWORK_KEY_FILE})
    run_openssl(pkey -in ${FRAMEWORK_KEY_FILE} -pubout -outform DER -out PUBLIC_KEY.der)
    run_openssl(pkcs8 -in ${FRAMEWORK_KEY_FILE} -topk8 -nocrypt -outform DER -out PRIVATE_KEY.der)
    foreach(half PUBLIC_KEY PRIVATE_KEY)
        file(READ ${CMAKE_CURRENT_BINARY_DIR}/${half}.der ${half} HEX)
        to_byte_list(${half})
    endforeach()

    configure_file(deployment.cpp.in deployment.cpp @ONLY)
endblock()
