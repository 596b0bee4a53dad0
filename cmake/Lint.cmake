# `cmake --build <dir> --target lint` checks formatting and QML. Without clang-format (as on a
# machine that only builds the program) there is no lint target.
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
    message(STATUS "clang-format not found: no lint target")
    return()
endif()
find_program(QMLLINT qmllint6 qmllint PATHS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
add_custom_target(lint
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DCLANG_FORMAT=${CLANG_FORMAT}
            -DQMLLINT=${QMLLINT} -DBUILD_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/RunLint.cmake
    USES_TERMINAL)
