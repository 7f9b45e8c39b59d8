# Makes the installer of an older version, 0.9.0, for the upgrade test: this build's installer
# with one file more, which the newer version no longer has. Run with cmake -P and MAKENSIS,
# SETUP (Setup.nsi), ICON, LISTS (the build's installer lists), WORK and OUTFILE.
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/Liesmich-0.9.txt" "Blattkunde 0.9.0\n")
file(READ "${LISTS}/Files.nsh" files)
file(READ "${LISTS}/Removals.nsh" removals)
file(WRITE "${WORK}/Files.nsh"
    "${files}SetOutPath \"$INSTDIR\"\nFile \"${WORK}/Liesmich-0.9.txt\"\n")
file(WRITE "${WORK}/Removals.nsh" "Delete \"$INSTDIR\\Liesmich-0.9.txt\"\n${removals}")
# Packed quickly: only what it lays down counts here.
execute_process(COMMAND "${MAKENSIS}" -V1 "-XSetCompressor /FINAL zlib" -DVERSION=0.9.0
        -DCOMPANY=Blattkunde "-DICON=${ICON}"
        "-DFILES=${WORK}/Files.nsh" "-DREMOVALS=${WORK}/Removals.nsh" "-DOUTFILE=${OUTFILE}"
        "${SETUP}"
    COMMAND_ERROR_IS_FATAL ANY)
