# Where a Windows build finds the DLLs its programs load: Qt's own folder (and its prefix, for
# the plugins), and the compiler's and the thread library's runtime folders.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin_dir} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE compiler_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(compiler_runtime_dir ${compiler_runtime} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE threads_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(threads_runtime_dir ${threads_runtime} DIRECTORY)
