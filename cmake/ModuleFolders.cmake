# Adds the C++ files and views of each folder (relative to the calling CMakeLists) to a QML module
# target. Call it from the module's own folder: Qt 6.4 writes compile rules only for the views that
# the first folder to add any adds. Views land flat under the module's resource folder
# ("qrc:/<URI as path>/<file>.qml") whatever their folder; headers are included by their bare names.
function(tafelo_add_module_folders target)
    foreach(folder ${ARGN})
        set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        file(GLOB folder_sources CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
        file(GLOB folder_views CONFIGURE_DEPENDS ${dir}/*.qml)
        target_sources(${target} PRIVATE ${folder_sources})
        target_include_directories(${target} PUBLIC ${dir})
        foreach(view ${folder_views})
            get_filename_component(name ${view} NAME)
            set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
        endforeach()
        list(APPEND views ${folder_views})
        list(APPEND header_globs ${dir}/*.h)
    endforeach()
    # CMake 3.25's moc step under Ninja reruns only when a header it saw last time changes, so a new
    # header would get no moc code until a clean build: when the list of headers changes, its output
    # stamp goes and the next build runs it again.
    file(GLOB headers CONFIGURE_DEPENDS ${header_globs})
    set(known_headers_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.txt)
    set(known_headers "")
    if(EXISTS ${known_headers_file})
        file(READ ${known_headers_file} known_headers)
    endif()
    if(NOT known_headers STREQUAL "${headers}")
        file(WRITE ${known_headers_file} "${headers}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    qt_target_qml_sources(${target} QML_FILES ${views})
endfunction()
