# tafelo_expose_headers(<library> <entry of src/>... [EXCEPT <entry>...]): the library's headers, and
# only those, under the names rooted at src/ that includes use ("vantor/json/json_value.h",
# "app_state.h"). An entry is a header or a folder (all its headers, subfolders included). Each
# header gets a one-line header of the same name in a folder of the library's own in the build
# tree that includes the original by its full path, and the library makes that folder public: a
# layer reaches only the headers of the libraries it links, so an include up the layer table fails
# to compile. Forwarding headers rather than links, as Windows may refuse symbolic links and copies
# would go stale: they never change when a header does, and the glob reruns configure when one
# comes or goes.
function(tafelo_expose_headers target)
    cmake_parse_arguments(arg "" "" "EXCEPT" ${ARGN})
    set(src ${CMAKE_SOURCE_DIR}/src)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    set(globs "")
    foreach(entry ${arg_UNPARSED_ARGUMENTS})
        if(entry MATCHES "\\.h$")
            list(APPEND globs ${src}/${entry})
        else()
            list(APPEND globs ${src}/${entry}/*.h)
        endif()
    endforeach()
    file(GLOB_RECURSE headers RELATIVE ${src} CONFIGURE_DEPENDS ${globs})
    foreach(entry ${arg_EXCEPT})
        list(FILTER headers EXCLUDE REGEX "^${entry}/")
    endforeach()

    set(wanted "")
    foreach(header ${headers})
        # Written only when its text changes, so a configure run recompiles nothing.
        file(CONFIGURE OUTPUT ${root}/${header} CONTENT "#include \"${src}/${header}\"\n")
        list(APPEND wanted ${root}/${header})
    endforeach()
    file(GLOB_RECURSE present ${root}/*.h)
    foreach(stale ${present})
        if(NOT stale IN_LIST wanted)
            file(REMOVE ${stale})
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
