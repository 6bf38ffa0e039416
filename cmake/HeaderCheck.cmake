# ./run headers: each installed header compiled alone, as a host that includes only it compiles it. The sources are
# made here, one for each header; tools/by-value.query then finds in each the functions that take or return by value
# a type that the header leaves incomplete, which a host could declare but not call.
file(GLOB_RECURSE installed_headers RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)
set(header_sources)
foreach(header IN LISTS installed_headers)
    string(REGEX REPLACE "\\.h$" ".cpp" source ${PROJECT_BINARY_DIR}/headers/${header})
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND header_sources ${source})
endforeach()

add_library(velmora_headers OBJECT EXCLUDE_FROM_ALL ${header_sources})
target_link_libraries(velmora_headers PRIVATE velmora_core velmora_facade)
