; The installer, as Windows users expect one: "for me" (no administrator needed, into the user's
; own programs folder) or "for everyone" (into the programs folder of all users), asked on a page
; or given on the command line, /CurrentUser or /AllUsers (with /S, silently; without either an
; administrator installs for everyone, anyone else for themselves). A Start-menu entry starts the
; program beside its cards\ folder; Windows lists one uninstaller, which removes exactly what was
; laid down, the entry included. A newer version installed over an older one first lets the
; older one's uninstaller remove what it laid down, so nothing of it is left behind.
;
; Made by the build's installer target, which gives VERSION, COMPANY, ICON, FILES and REMOVALS
; (the lists of the program's folder, written by its install step), SIGN (the signing command,
; run on the installer and the uninstaller) and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files carry no dates of the build machine: installed, they take the time they are laid down.
SetDateSave off

!define PRODUCT "Blattkunde"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel highest
ManifestDPIAware true
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1031 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GPL-3.0-or-later"
!ifdef SIGN
    !finalize '${SIGN} "%1"'
    !uninstfinalize '${SIGN} "%1"'
!endif

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_WELCOME
Page custom ContextPage ContextPageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Blattkunde.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Var Context
Var Admin
Var ForMe
Var ForEveryone
Var MadeProgramsFolder

; The shell folders, the list of programs and the default folder of one context.
!macro UseContext
    ${If} $Context == "all"
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
!macroend

Function DefaultFolder
    ${If} $Context == "all"
        StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
FunctionEnd

Function .onInit
    SetRegView 64
    UserInfo::GetAccountType
    Pop $Admin
    ${GetParameters} $R0
    StrCpy $Context ""
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        StrCpy $Context "all"
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $R1
    ${IfNot} ${Errors}
        StrCpy $Context "current"
    ${EndIf}
    ${If} $Context == ""
        ${If} $Admin == "Admin"
            StrCpy $Context "all"
        ${Else}
            StrCpy $Context "current"
        ${EndIf}
    ${ElseIf} $Context == "all"
    ${AndIf} $Admin != "Admin"
        MessageBox MB_ICONSTOP "Für alle Benutzer installiert nur ein Administrator." /SD IDOK
        SetErrorLevel 740
        Quit
    ${EndIf}
    !insertmacro UseContext
    Call DefaultFolder
FunctionEnd

Function ContextPage
    !insertmacro MUI_HEADER_TEXT "Für wen?" "Für wen soll ${PRODUCT} installiert werden?"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 0 100% 12u "Nur für mich (ohne Administratorrechte)"
    Pop $ForMe
    ${NSD_CreateRadioButton} 0 20u 100% 12u "Für alle Benutzer dieses Computers"
    Pop $ForEveryone
    ${If} $Admin != "Admin"
        EnableWindow $ForEveryone 0
    ${EndIf}
    ${If} $Context == "all"
        ${NSD_Check} $ForEveryone
    ${Else}
        ${NSD_Check} $ForMe
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ContextPageLeave
    ${NSD_GetState} $ForEveryone $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Context "all"
    ${Else}
        StrCpy $Context "current"
    ${EndIf}
    !insertmacro UseContext
    Call DefaultFolder
FunctionEnd

Function un.onInit
    SetRegView 64
    ; The context the program was installed for is the one whose list names this folder.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $Context "all"
        SetShellVarContext all
    ${Else}
        StrCpy $Context "current"
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section "Blattkunde"
    ; An installed version, older or the same, first removes what it laid down.
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\Uninstall.exe"
        ExecWait '"$0\Uninstall.exe" /S _?=$0'
        Delete "$0\Uninstall.exe"
        RMDir "$0"
    ${EndIf}
    ; The user's own programs folder, when this is the first program in it, goes with it.
    ${If} $Context == "current"
    ${AndIfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
        StrCpy $MadeProgramsFolder 1
    ${Else}
        StrCpy $MadeProgramsFolder 0
    ${EndIf}
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    ; The working folder of the entry is the program's folder, where cards\ is.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Blattkunde.exe" "" "$INSTDIR\Blattkunde.exe" 0
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Blattkunde.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${If} $MadeProgramsFolder == 1
        WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "BlattkundeMadeProgramsFolder" 1
    ${EndIf}
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${REMOVALS}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "BlattkundeMadeProgramsFolder"
    ${If} $0 == 1
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
