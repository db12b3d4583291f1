# velmora_add_library(<target>
#     OUTPUT_NAME <name>                 file name of the shared library
#     EXPORT_DEFINE <macro>              defined while building, for the export header
#     PUBLIC_HEADERS <file>...           installed under include/<INCLUDE_SUBDIR>
#     [INCLUDE_SUBDIR <dir>]             default velmora
#     [SOURCES <file>...]                private sources and headers
#     [LINK_PUBLIC <lib>...] [LINK_PRIVATE <lib>...])
#
# A shared library with hidden symbols, versioned like the project, usable from the build tree
# and from the install tree with the same #include lines.
function(velmora_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME;EXPORT_DEFINE;INCLUDE_SUBDIR"
                          "PUBLIC_HEADERS;SOURCES;LINK_PUBLIC;LINK_PRIVATE")
    if(NOT arg_INCLUDE_SUBDIR)
        set(arg_INCLUDE_SUBDIR velmora)
    endif()
    add_library(${target} SHARED ${arg_PUBLIC_HEADERS} ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${arg_OUTPUT_NAME}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    if(arg_EXPORT_DEFINE)
        target_compile_definitions(${target} PRIVATE ${arg_EXPORT_DEFINE})
    endif()
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${arg_INCLUDE_SUBDIR}>)
    target_link_libraries(${target} PUBLIC ${arg_LINK_PUBLIC} PRIVATE ${arg_LINK_PRIVATE})
    install(TARGETS ${target}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${arg_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${arg_INCLUDE_SUBDIR})
endfunction()
