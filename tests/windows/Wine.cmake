# The suites of a Windows build made on Linux run under Wine, one after another in a prefix of
# their own, which the first test makes; the program's DLLs and plugins are found where they
# were built against.
set(BLATTKUNDE_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine/prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)

include(${PROJECT_SOURCE_DIR}/cmake/WindowsRuntime.cmake)
set(BLATTKUNDE_WINE_PATH "${qt_bin_dir}:${compiler_runtime_dir}:${threads_runtime_dir}")

set(blattkunde_runner_environment
    "WINEPREFIX=${BLATTKUNDE_WINE_PREFIX}"
    "BLATTKUNDE_WINE_DLLS=${BLATTKUNDE_WINE_PATH}"
    "QT_PLUGIN_PATH=${qt_prefix}/plugins"
    # Windows' own platform measures fonts as Windows does; the offscreen one does not.
    "QT_QPA_PLATFORM=windows"
    "BLATTKUNDE_WINE_SCREEN=3840x2160x24")
set(blattkunde_runner_properties FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine_prefix)

add_test(NAME wine_prefix
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-prefix ${BLATTKUNDE_WINE_PREFIX})
set_tests_properties(wine_prefix PROPERTIES ENVIRONMENT "${blattkunde_plain_locale}"
    FIXTURES_SETUP wine_prefix RESOURCE_LOCK wine_prefix TIMEOUT 180 LABELS "unit;gui;system")

# The suites find Qt's plugins and the controls' translations (the same files as on Linux)
# where a program finds them beside itself.
foreach(suite unit gui)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${suite}/qt.conf
        "[Paths]\nPrefix = Z:${qt_prefix}\nTranslations = Z:/usr/share/qt6/translations\n")
endforeach()
