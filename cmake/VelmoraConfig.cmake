include(CMakeFindDependencyMacro)
find_dependency(Qt5 5.15 COMPONENTS Core Gui Network Sql Widgets Xml)
if(NOT TARGET JsonCpp::JsonCpp)
    find_dependency(jsoncpp)
endif()
find_dependency(SQLite3)
find_dependency(X11)

include(${CMAKE_CURRENT_LIST_DIR}/VelmoraTargets.cmake)
