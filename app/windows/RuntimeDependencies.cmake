# Installs beside the program every DLL that BINARIES load, directly or through each other, and
# that one of DIRECTORIES holds; what Windows itself brings is left to it. Windows finds a DLL
# whatever the case of its name, so the names are matched so here too.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")

set(available "")
foreach(directory IN LISTS DIRECTORIES)
    file(GLOB dlls "${directory}/*.dll")
    list(APPEND available ${dlls})
endforeach()

set(scan ${BINARIES})
set(deployed "")
while(scan)
    file(GET_RUNTIME_DEPENDENCIES
        LIBRARIES ${scan}
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved
        PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-")
    set(scan "")
    foreach(name IN LISTS resolved unresolved)
        get_filename_component(name "${name}" NAME)
        string(TOLOWER "${name}" wanted)
        foreach(dll IN LISTS available)
            get_filename_component(candidate "${dll}" NAME)
            string(TOLOWER "${candidate}" candidate)
            if(candidate STREQUAL wanted AND NOT dll IN_LIST deployed)
                list(APPEND deployed "${dll}")
                list(APPEND scan "${dll}")
            endif()
        endforeach()
    endforeach()
endwhile()
list(SORT deployed)
file(INSTALL ${deployed} DESTINATION "${CMAKE_INSTALL_PREFIX}")
