# Every value that belongs to a deployment. Override one with -DNAME=value, or many with an initial cache (cmake -C).
# The code reads them from the generated "BuildSettings.h".

# Declares the cache entry VELMORA_<name> and the C string BuildSettings::<name>.
function(velmora_setting name default description)
    set(VELMORA_${name} "${default}" CACHE STRING "${description}")
    set_property(GLOBAL APPEND_STRING PROPERTY velmora_settings
                 "inline constexpr char ${name}[] = R\"setting(${VELMORA_${name}})setting\";\n")
endfunction()

# The client
velmora_setting(CLIENT_VERSION "5.44.3.0" "The version that the client reports")
velmora_setting(OLD_CONFERENCE_SERVER "" "The host name in old room ids, which the migration of settings shortens")

# Usage statistics
set(VELMORA_ANALYTICS_LIBRARY "" CACHE FILEPATH "The analytics library; when empty, a stand-in that sends nothing")
velmora_setting(ANALYTICS_APP_KEY "IVU" "The application key of the usage statistics: three upper-case letters")
if(NOT VELMORA_ANALYTICS_APP_KEY MATCHES "^[A-Z][A-Z][A-Z]$")
    message(FATAL_ERROR "VELMORA_ANALYTICS_APP_KEY must be three upper-case letters")
endif()

# The header
get_property(VELMORA_SETTING_LINES GLOBAL PROPERTY velmora_settings)
set(VELMORA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${VELMORA_GENERATED_DIR}/BuildSettings.h @ONLY)
