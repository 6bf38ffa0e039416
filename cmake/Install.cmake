# cmake --install: the headers, the libraries and the package that find_package(Velmora) reads.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Velmora)

install(TARGETS velmora_core velmora_facade EXPORT Velmora INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velmora)
if(NOT VELMORA_ANALYTICS_LIBRARY)
    install(TARGETS velmora_analytics EXPORT Velmora)
endif()
install(DIRECTORY src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velmora FILES_MATCHING PATTERN "*.h")

install(EXPORT Velmora NAMESPACE Velmora:: FILE VelmoraTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(VelmoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/VelmoraConfig.cmake ${PROJECT_BINARY_DIR}/VelmoraConfigVersion.cmake DESTINATION ${package_dir})
