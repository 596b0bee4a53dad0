# Build-time settings: the program reads no command line and no configuration file.
set(TAFELO_VERSION_TEXT "1.1.9" CACHE STRING "Version text sent to the backend and shown to users")
set(TAFELO_BACKEND_HOST "http://127.0.0.1:8787" CACHE STRING "Backend base address (scheme and host)")
set(TAFELO_CHAT_ADDRESS "http://127.0.0.1:8787/chat" CACHE STRING "Chat service base address")
set(TAFELO_SOCIAL_PROFILE_ADDRESS "http://127.0.0.1:8787/social" CACHE STRING
    "The product's social-media profile page, opened from the older settings page")

# The cloud client's options (a deployment setting) and the cloud REST base addresses.
set(TAFELO_CLOUD_API_KEY "AIzaSyTafeloLocalBackendDemoKey00000000" CACHE STRING "Cloud project web API key")
set(TAFELO_CLOUD_PROJECT_ID "demo-tafelo" CACHE STRING "Cloud project identifier")
set(TAFELO_CLOUD_APP_ID "1:000000000000:web:0000000000000000000000" CACHE STRING "Cloud application identifier")
set(TAFELO_CLOUD_SENDER_ID "000000000000" CACHE STRING "Cloud messaging sender identifier")
set(TAFELO_CLOUD_AUTH_DOMAIN "demo-tafelo.firebaseapp.com" CACHE STRING "Cloud authentication domain")
set(TAFELO_CLOUD_STORAGE_BUCKET "demo-tafelo.appspot.com" CACHE STRING "Cloud storage bucket")
set(TAFELO_CLOUD_MEASUREMENT_ID "G-0000000000" CACHE STRING "Cloud analytics measurement identifier")
set(TAFELO_CLOUD_AUTH_ADDRESS "http://127.0.0.1:8787/identitytoolkit.googleapis.com/v1"
    CACHE STRING "Cloud account API base address")
set(TAFELO_CLOUD_TOKEN_ADDRESS "http://127.0.0.1:8787/securetoken.googleapis.com/v1"
    CACHE STRING "Cloud token API base address")
set(TAFELO_CLOUD_DOCUMENTS_ADDRESS "http://127.0.0.1:8787/firestore.googleapis.com/v1"
    CACHE STRING "Cloud document API base address")

# A release build takes these from its deployment (see the windows-msvc-release preset): none may
# be left empty.
foreach(setting TAFELO_VERSION_TEXT TAFELO_BACKEND_HOST TAFELO_CHAT_ADDRESS TAFELO_SOCIAL_PROFILE_ADDRESS
        TAFELO_CLOUD_API_KEY TAFELO_CLOUD_PROJECT_ID TAFELO_CLOUD_APP_ID TAFELO_CLOUD_SENDER_ID
        TAFELO_CLOUD_AUTH_DOMAIN TAFELO_CLOUD_STORAGE_BUCKET TAFELO_CLOUD_MEASUREMENT_ID
        TAFELO_CLOUD_AUTH_ADDRESS TAFELO_CLOUD_TOKEN_ADDRESS TAFELO_CLOUD_DOCUMENTS_ADDRESS)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "${setting} is empty: set it (the windows-msvc-release preset takes it from the environment variable of the same name)")
    endif()
endforeach()

# Only loopback may be reached over plain http.
foreach(setting TAFELO_BACKEND_HOST TAFELO_CHAT_ADDRESS TAFELO_SOCIAL_PROFILE_ADDRESS TAFELO_CLOUD_AUTH_ADDRESS
        TAFELO_CLOUD_TOKEN_ADDRESS TAFELO_CLOUD_DOCUMENTS_ADDRESS)
    set(address "${${setting}}")
    if(address MATCHES "^http://" AND NOT address MATCHES "^http://(127\\.[0-9.]+|localhost|\\[::1\\])(:[0-9]+)?(/.*)?$")
        message(FATAL_ERROR "${setting} must use https:// for a host that is not loopback: ${address}")
    endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_config.h.in ${CMAKE_BINARY_DIR}/generated/build_config.h @ONLY)
