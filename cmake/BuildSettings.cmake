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

# Service hosts. Declares VELMORA_HOST_<role>_<environment> for each environment that has a host of its own; the others
# borrow one (src/endpoints/Hosts.cpp). TEST stands for SIT, PRE and PREXG together.
function(velmora_hosts role service)
    foreach(environment IN LISTS ARGN)
        set(name HOST_${role}_${environment})
        string(TOLOWER "${role}-${environment}.example.invalid" default)
        string(REPLACE "_" "-" default ${default})
        velmora_setting(${name} ${default} "The ${environment} host of ${service}")
        if(NOT VELMORA_${name} MATCHES "^[A-Za-z0-9._-]+$")
            message(FATAL_ERROR "VELMORA_${name} must be a host name, without scheme, port or path")
        endif()
    endforeach()
endfunction()

velmora_hosts(ADMIN_CONSOLE "the administration console" PRD SIT PRE)
velmora_hosts(BEACON "the performance and error beacons" PRD PRE PREXG)
velmora_hosts(CALENDAR "the calendar" PRD SIT PRE)
velmora_hosts(CLIENT_WEB "the client's own web site" PRD SIT PRE PREXG)
velmora_hosts(CUSTOMER_SERVICE "the customer-service platform" PRD SIT PRE PREXG)
velmora_hosts(DESIGN_TOOL "the design tool" PRD SIT PRE PREXG)
velmora_hosts(FACE_RECOGNITION "face recognition" PRD SIT PRE PREXG)
velmora_hosts(HONOR_SITE "the honour site" PRD SIT PREXG)
velmora_hosts(MAIL "the mail service" PRD SIT PRE)
velmora_hosts(MESSAGING "the messaging service" PRD SIT PRE PREXG)
velmora_hosts(MOBILE_PASSPORT "the mobile passport" PRD SIT PRE PREXG)
velmora_hosts(MONITORING "click and log monitoring" PRD SIT PRE PREXG)
velmora_hosts(OA_SITE "the OA web site" PRD)
velmora_hosts(OBJECT_STORAGE "object storage" PRD TEST)
velmora_hosts(PASSPORT "the passport" PRD SIT PRE PREXG)
velmora_hosts(PORTAL "the portal" PRD SIT PRE)
velmora_hosts(PORTAL_ADMIN "the portal administration" PRD SIT PRE)
velmora_hosts(SAMPLING_BEACON "the HTTP sampling beacon" PRE PREXG)
velmora_hosts(SCREEN_SHARE "screen sharing" PRD SIT PRE PREXG)
velmora_hosts(SSO "single sign-on" PRD SIT PRE PREXG)
velmora_hosts(VERIFY_CODE "the verification-code pictures" PRD TEST)
velmora_hosts(WORKBENCH_ADMIN "the work-bench administration" PRD SIT PRE PREXG)
velmora_hosts(WORK_PLATFORM "the work platform" PRD SIT)

velmora_setting(MAIL_CLIENT_ID "im_mail" "The OAuth client id of the mail service")

# The pre-signed address of the fixed object, each part as it stands in the address. The defaults are dummies.
function(velmora_fixed_object environment digit)
    string(REPEAT ${digit} 64 name)
    string(REPEAT ${digit} 16 key_id)
    string(REPEAT ${digit} 27 signature)
    set(of "of the fixed object in ${environment}")
    velmora_setting(FIXED_OBJECT_NAME_${environment} ${name} "The name ${of}: 64 letters and digits")
    velmora_setting(FIXED_OBJECT_KEY_ID_${environment} ${key_id} "The access key id ${of}: 16 capitals and digits")
    velmora_setting(FIXED_OBJECT_EXPIRY_${environment} 200000000${digit} "The expiry ${of}: a Unix time in seconds")
    velmora_setting(FIXED_OBJECT_SIGNATURE_${environment} ${signature}%3D "The signature ${of}: URL-encoded Base64")
endfunction()

velmora_fixed_object(PRD 0)
velmora_fixed_object(TEST 4)

# Passport constants. PRE uses those of PREXG.
velmora_setting(PASSPORT_CONSTANT_1_PRD "7c1e5fa0b94d6e28c3f1a7d05e9b4c62" "Passport constant 1 of PRD")
velmora_setting(PASSPORT_CONSTANT_1_SIT "b62f9d1c4e85a07f3d9c6b2e8a41f5d7" "Passport constant 1 of SIT")
velmora_setting(PASSPORT_CONSTANT_1_PREXG "d4a8e6c20f17b3958e2d6a4c1f07b9e3" "Passport constant 1 of PREXG")
velmora_setting(PASSPORT_CONSTANT_2_PRD "e85d1b7a3c6f29d04b8e7a1c5f3d62b9" "Passport constant 2 of PRD")
velmora_setting(PASSPORT_CONSTANT_2_SIT "c29e6a4f1d8b73e50a6c2f9e4b1d87a3" "Passport constant 2 of SIT")
velmora_setting(PASSPORT_CONSTANT_2_PREXG "3f7b9e1d5c2a8604e9f1b7d3a5c82e6f" "Passport constant 2 of PREXG")
velmora_setting(PASSPORT_CONSTANT_3_PRD "5d8c2e7b4a1f96e03c7b5a2d8f4e19c6" "Passport constant 3 of PRD")
velmora_setting(PASSPORT_CONSTANT_3_SIT "8b3f6e2c9a5d17f40e8c3b6a2d9f51e7" "Passport constant 3 of SIT")
velmora_setting(PASSPORT_CONSTANT_3_PREXG "a1e7c4f93b6d28e50f3a9c7e1b5d64f2" "Passport constant 3 of PREXG")

# Plug-ins
velmora_setting(PLUGIN_MODULES "ChatManager,BufferManager,LoginManager,LoginUI,FriendManager,FriendUI"
                "The module names of the client's six plug-ins, joined by commas")

# The map services that a location message links to
velmora_setting(BAIDU_MAPS_HOST "api.map.baidu.com" "The host of the marker page of Baidu Maps")
velmora_setting(AMAP_HOST "uri.amap.com" "The host of the marker page of Amap")

# The header
get_property(VELMORA_SETTING_LINES GLOBAL PROPERTY velmora_settings)
set(VELMORA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${VELMORA_GENERATED_DIR}/BuildSettings.h @ONLY)
