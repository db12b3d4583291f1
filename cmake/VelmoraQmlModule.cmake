# velmora_add_qml_module(<target>
#     URI <uri>
#     [VERSION <major.minor>]            module version, default 1.0
#     [TYPE_VERSION <major.minor>]       version written on type lines, default VERSION
#     [OUTPUT_NAME <name>]               plugin library base name, default "<target>"
#     [CLASS_NAME <name>]                plugin class, default derived from the URI by Qt
#     [PLUGIN_REQUIRED]                  "plugin" instead of "optional plugin"
#     [NO_GENERATE_PLUGIN_SOURCE]        the plugin class is written by hand (in SOURCES)
#     [BACKING_TARGET <lib>]             the registration function lives in <lib>, not the plugin
#     [DEPENDS <uri>...]                 "depends" lines, in this order
#     [QMLDIR_ONLY <uri>...]             of DEPENDS, lines the qmldir keeps although nothing
#                                        imports the module: no dependency of the build
#     [IMPORTS <uri>...]                 "import" lines, in this order
#     [IMPORTS_BEFORE_DEPENDS]           write the "import" lines before the "depends" lines
#     [QML_FILES <file>...]              type lines, in this order
#     [SINGLETONS <file>...]             subset of QML_FILES written as "singleton" lines
#     [INTERNAL <file>...]               subset of QML_FILES written as "internal" lines
#     [SOURCES <file>...] [RESOURCES <file>...] [LINK_LIBRARIES <lib>...]
#     [INSTALL_QML_SOURCES]              also install the QML files beside the qmldir
#     [NO_LINT_TEST])
#
# The qmldir is written here rather than by Qt: Qt 6.4's generator puts public lines beside
# internal ones and never ends with "depends QtQuick", and the file's lines are a contract.
#
# Every module's imports of org.ovo modules (read from its QML files) and its declared
# dependencies make the module graph; velmora_finish_qml_modules() makes each of its edges a
# dependency of the build and fails on a cycle.

include(${CMAKE_CURRENT_LIST_DIR}/VelmoraModuleGraph.cmake)

function(_velmora_uri_to_path uri out)
    string(REPLACE "." "/" path "${uri}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(velmora_add_qml_module target)
    set(options PLUGIN_REQUIRED NO_GENERATE_PLUGIN_SOURCE INSTALL_QML_SOURCES NO_LINT_TEST
        IMPORTS_BEFORE_DEPENDS)
    set(single URI VERSION TYPE_VERSION OUTPUT_NAME CLASS_NAME BACKING_TARGET)
    set(multi DEPENDS QMLDIR_ONLY IMPORTS QML_FILES SINGLETONS INTERNAL SOURCES RESOURCES LINK_LIBRARIES)
    cmake_parse_arguments(PARSE_ARGV 1 arg "${options}" "${single}" "${multi}")

    if(NOT arg_URI)
        message(FATAL_ERROR "velmora_add_qml_module(${target}): URI is required")
    endif()
    if(NOT arg_VERSION)
        set(arg_VERSION 1.0)
    endif()
    if(NOT arg_TYPE_VERSION)
        set(arg_TYPE_VERSION ${arg_VERSION})
    endif()
    if(NOT arg_OUTPUT_NAME)
        set(arg_OUTPUT_NAME ${target})
    endif()
    if(NOT arg_CLASS_NAME)
        string(REPLACE "." "_" arg_CLASS_NAME "${arg_URI}")
        string(APPEND arg_CLASS_NAME "Plugin")
    endif()

    _velmora_uri_to_path("${arg_URI}" uri_path)
    set(out_dir "${VELMORA_QML_BUILD_DIR}/${uri_path}")
    set(prefix "/qt/qml")

    # qmldir, in the order importers and tools rely on.
    set(qmldir "module ${arg_URI}\n")
    string(APPEND qmldir "linktarget ${target}\n")
    if(arg_PLUGIN_REQUIRED)
        string(APPEND qmldir "plugin ${arg_OUTPUT_NAME}\n")
    else()
        string(APPEND qmldir "optional plugin ${arg_OUTPUT_NAME}\n")
    endif()
    string(APPEND qmldir "classname ${arg_CLASS_NAME}\n")
    if(arg_BACKING_TARGET)
        string(APPEND qmldir "typeinfo ${arg_BACKING_TARGET}.qmltypes\n")
    else()
        string(APPEND qmldir "typeinfo ${target}.qmltypes\n")
    endif()
    set(depends_lines "")
    foreach(dep IN LISTS arg_DEPENDS)
        string(APPEND depends_lines "depends ${dep}\n")
    endforeach()
    set(import_lines "")
    foreach(imp IN LISTS arg_IMPORTS)
        string(APPEND import_lines "import ${imp}\n")
    endforeach()
    if(arg_IMPORTS_BEFORE_DEPENDS)
        string(APPEND qmldir "${import_lines}${depends_lines}")
    else()
        string(APPEND qmldir "${depends_lines}${import_lines}")
    endif()
    string(APPEND qmldir "prefer :${prefix}/${uri_path}/\n")
    foreach(file IN LISTS arg_QML_FILES)
        get_filename_component(type_name "${file}" NAME_WE)
        # A file from elsewhere (another module's, copied into the build tree) lies in the
        # module folder under its resource alias.
        get_source_file_property(module_path "${file}" QT_RESOURCE_ALIAS)
        if(NOT module_path)
            set(module_path "${file}")
        endif()
        if(file IN_LIST arg_INTERNAL)
            string(APPEND qmldir "internal ${type_name} ${module_path}\n")
            set_source_files_properties(${file} PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
        elseif(file IN_LIST arg_SINGLETONS)
            string(APPEND qmldir "singleton ${type_name} ${arg_TYPE_VERSION} ${module_path}\n")
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        else()
            string(APPEND qmldir "${type_name} ${arg_TYPE_VERSION} ${module_path}\n")
        endif()
    endforeach()
    string(APPEND qmldir "depends QtQuick\n")
    file(CONFIGURE OUTPUT "${out_dir}/qmldir" CONTENT "${qmldir}" @ONLY)

    set(qml_module_args
        URI ${arg_URI}
        VERSION ${arg_VERSION}
        RESOURCE_PREFIX ${prefix}
        OUTPUT_DIRECTORY ${out_dir}
        CLASS_NAME ${arg_CLASS_NAME}
        NO_GENERATE_QMLDIR
        QML_FILES ${arg_QML_FILES}
        SOURCES ${arg_SOURCES}
        RESOURCES ${arg_RESOURCES}
        IMPORT_PATH ${VELMORA_QML_BUILD_DIR}
    )
    if(arg_NO_GENERATE_PLUGIN_SOURCE)
        list(APPEND qml_module_args NO_GENERATE_PLUGIN_SOURCE)
    endif()
    foreach(dep IN LISTS arg_DEPENDS)
        if(NOT dep IN_LIST arg_QMLDIR_ONLY)
            list(APPEND qml_module_args DEPENDENCIES ${dep})
        endif()
    endforeach()
    foreach(imp IN LISTS arg_IMPORTS)
        list(APPEND qml_module_args IMPORTS ${imp})
    endforeach()

    if(arg_BACKING_TARGET)
        # The backing library already exists and holds the registration; this target is the
        # plugin that refers to it.
        qt_add_qml_module(${arg_BACKING_TARGET}
            ${qml_module_args}
            PLUGIN_TARGET ${target}
        )
    else()
        qt_add_library(${target} SHARED)
        qt_add_qml_module(${target}
            ${qml_module_args}
            PLUGIN_TARGET ${target}
        )
    endif()
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${arg_OUTPUT_NAME}
        LIBRARY_OUTPUT_DIRECTORY ${out_dir})
    if(arg_LINK_LIBRARIES)
        if(arg_BACKING_TARGET)
            target_link_libraries(${arg_BACKING_TARGET} PUBLIC ${arg_LINK_LIBRARIES})
        else()
            target_link_libraries(${target} PRIVATE ${arg_LINK_LIBRARIES})
        endif()
    endif()

    # The qmldir travels inside the library, beside the QML files it names.
    set_source_files_properties("${out_dir}/qmldir" PROPERTIES QT_RESOURCE_ALIAS "qmldir")
    string(REPLACE "/" "_" qmldir_resource "qmldir_${uri_path}")
    if(arg_BACKING_TARGET)
        set(resource_owner ${arg_BACKING_TARGET})
    else()
        set(resource_owner ${target})
    endif()
    qt_add_resources(${resource_owner} ${qmldir_resource}
        PREFIX "${prefix}/${uri_path}"
        FILES "${out_dir}/qmldir")

    # Install: the plugin, its qmldir and type description; QML files only where a module
    # loads them from disk.
    set(install_dir "${VELMORA_INSTALL_QMLDIR}/${uri_path}")
    # Installed plugins find the library's shared libraries relative to themselves.
    file(RELATIVE_PATH to_libdir "/${install_dir}" "/${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
    if(arg_BACKING_TARGET)
        set_target_properties(${arg_BACKING_TARGET} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    install(TARGETS ${target} LIBRARY DESTINATION ${install_dir} RUNTIME DESTINATION ${install_dir})
    install(FILES "${out_dir}/qmldir" DESTINATION ${install_dir})
    if(arg_BACKING_TARGET)
        install(FILES "${out_dir}/${arg_BACKING_TARGET}.qmltypes" DESTINATION ${install_dir} OPTIONAL)
    else()
        install(FILES "${out_dir}/${target}.qmltypes" DESTINATION ${install_dir} OPTIONAL)
    endif()
    if(arg_INSTALL_QML_SOURCES)
        foreach(file IN LISTS arg_QML_FILES)
            get_filename_component(rel_dir "${file}" DIRECTORY)
            install(FILES ${file} DESTINATION "${install_dir}/${rel_dir}")
        endforeach()
    endif()

    # The module's edges: what its QML files import and what it declares.
    foreach(dep IN LISTS arg_QMLDIR_ONLY)
        if(NOT dep IN_LIST arg_DEPENDS)
            message(FATAL_ERROR "velmora_add_qml_module(${target}): QMLDIR_ONLY ${dep} is not in DEPENDS")
        endif()
    endforeach()
    # A qmldir's `import` lines (IMPORTS) only pass modules on to whoever imports this one; the
    # module's own files never load them, so they are no edge.
    set(uses ${arg_DEPENDS})
    list(REMOVE_ITEM uses ${arg_QMLDIR_ONLY})
    foreach(file IN LISTS arg_QML_FILES)
        get_filename_component(file_path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        file(STRINGS "${file_path}" import_lines
             REGEX "^[ \t]*import[ \t]+org\\.ovo\\.")
        foreach(line IN LISTS import_lines)
            string(REGEX REPLACE "^[ \t]*import[ \t]+([A-Za-z0-9_.]+).*" "\\1" imported "${line}")
            list(APPEND uses ${imported})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES uses)
    list(REMOVE_ITEM uses ${arg_URI})
    set_property(GLOBAL APPEND PROPERTY VELMORA_QML_MODULE_TARGETS "${arg_URI}=${target}")
    foreach(dep IN LISTS uses)
        set_property(GLOBAL APPEND PROPERTY VELMORA_QML_MODULE_EDGES "${arg_URI}>${dep}")
    endforeach()
    # Lines kept for tools still count when looking for cycles.
    foreach(dep IN LISTS arg_QMLDIR_ONLY)
        set_property(GLOBAL APPEND PROPERTY VELMORA_QML_MODULE_DECLARED "${arg_URI}>${dep}")
    endforeach()

    set_property(TARGET ${target} PROPERTY VELMORA_QML_URI "${arg_URI}")
    set_property(TARGET ${target} PROPERTY VELMORA_QML_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(TARGET ${target} PROPERTY VELMORA_QML_SOURCES "${arg_QML_FILES}")
    # Every QML file of the library, for tests that read them all.
    foreach(file IN LISTS arg_QML_FILES)
        get_filename_component(file_path "${file}" ABSOLUTE)
        set_property(GLOBAL APPEND PROPERTY VELMORA_QML_FILES "${file_path}")
    endforeach()
    if(NOT arg_NO_LINT_TEST AND arg_QML_FILES)
        set_property(GLOBAL APPEND PROPERTY VELMORA_QML_MODULES ${target})
    endif()
endfunction()

# After every module: the build follows the module graph, which must have no cycle.
function(velmora_finish_qml_modules)
    get_property(modules GLOBAL PROPERTY VELMORA_QML_MODULE_TARGETS)
    get_property(edges GLOBAL PROPERTY VELMORA_QML_MODULE_EDGES)
    get_property(declared GLOBAL PROPERTY VELMORA_QML_MODULE_DECLARED)
    foreach(module IN LISTS modules)
        string(REPLACE "=" ";" module "${module}")
        list(GET module 0 uri)
        list(GET module 1 target)
        set(target_of_${uri} ${target})
    endforeach()
    set(graph ${edges} ${declared})
    list(JOIN graph "\n" graph_text)
    file(WRITE "${CMAKE_BINARY_DIR}/qml-module-graph.txt" "${graph_text}\n")
    velmora_find_module_cycle("${graph}" cycle)
    if(cycle)
        message(FATAL_ERROR "The QML modules import each other in a cycle: ${cycle}")
    endif()
    foreach(edge IN LISTS edges)
        string(REPLACE ">" ";" edge "${edge}")
        list(GET edge 0 from)
        list(GET edge 1 to)
        if(DEFINED target_of_${to})
            add_dependencies(${target_of_${from}} ${target_of_${to}})
        endif()
    endforeach()
endfunction()
