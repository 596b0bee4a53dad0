# Build-time settings: the program reads no command line and no configuration file.
set(TAFELO_VERSION_TEXT "1.1.9" CACHE STRING "Version text sent to the backend and shown to users")
set(TAFELO_BACKEND_HOST "http://127.0.0.1:8787" CACHE STRING "Backend base address (scheme and host)")
set(TAFELO_CHAT_ADDRESS "http://127.0.0.1:8787/chat" CACHE STRING "Chat service base address")

# Only loopback may be reached over plain http.
foreach(setting TAFELO_BACKEND_HOST TAFELO_CHAT_ADDRESS)
    set(address "${${setting}}")
    if(address MATCHES "^http://" AND NOT address MATCHES "^http://(127\\.[0-9.]+|localhost|\\[::1\\])(:[0-9]+)?(/.*)?$")
        message(FATAL_ERROR "${setting} must use https:// for a host that is not loopback: ${address}")
    endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_config.h.in ${CMAKE_BINARY_DIR}/generated/build_config.h @ONLY)
