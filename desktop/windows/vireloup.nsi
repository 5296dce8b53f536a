; The Windows installer of Vireloup, made by scripts/windows.sh from the portable copy:
;   makensis -DVERSION=0.6 -DPORTABLE=folder -DICONE=vireloup.ico -DRETRAITS=list.nsh
;            -DSORTIE=setup.exe vireloup.nsi
; RETRAITS removes each file and folder of the portable copy: the uninstaller takes away what
; was installed and nothing else (no RMDir /r on a folder the user may have chosen, such as
; Program Files itself).
; 64-bit like the program it installs, which lets wine64 run it as well.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Vireloup ${VERSION}"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Vireloup"
InstallDirRegKey HKLM "Software\Vireloup" "Dossier"
RequestExecutionLevel admin

!define DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vireloup"
!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Section
    SetRegView 64
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${PORTABLE}/*"
    ; Its presence beside vireloup.exe tells the program that it is an installed copy, which
    ; keeps its settings in %APPDATA%\Vireloup (see windows/reglages.cpp).
    WriteUninstaller "$INSTDIR\desinstaller.exe"
    WriteRegStr HKLM "Software\Vireloup" "Dossier" "$INSTDIR"

    CreateShortcut "$SMPROGRAMS\Vireloup.lnk" "$INSTDIR\vireloup.exe"

    ; "Ouvrir avec Vireloup" on every GPX file, whatever program opens it by default; and
    ; Vireloup among the programs that "Open with" offers for it.
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.gpx\shell\Vireloup" "" \
        "Ouvrir avec Vireloup"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.gpx\shell\Vireloup" "Icon" \
        "$INSTDIR\vireloup.exe"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.gpx\shell\Vireloup\command" "" \
        '"$INSTDIR\vireloup.exe" "%1"'
    WriteRegStr HKLM "Software\Classes\Applications\vireloup.exe" "FriendlyAppName" "Vireloup"
    WriteRegStr HKLM "Software\Classes\Applications\vireloup.exe\SupportedTypes" ".gpx" ""
    WriteRegStr HKLM "Software\Classes\Applications\vireloup.exe\shell\open\command" "" \
        '"$INSTDIR\vireloup.exe" "%1"'
    WriteRegStr HKLM "Software\Classes\.gpx\OpenWithList\vireloup.exe" "" ""

    WriteRegStr HKLM "${DESINSTALLATION}" "DisplayName" "Vireloup"
    WriteRegStr HKLM "${DESINSTALLATION}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${DESINSTALLATION}" "Publisher" "Vireloup"
    WriteRegStr HKLM "${DESINSTALLATION}" "DisplayIcon" "$INSTDIR\vireloup.exe"
    WriteRegStr HKLM "${DESINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${DESINSTALLATION}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
    WriteRegStr HKLM "${DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
    WriteRegDWORD HKLM "${DESINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKLM "${DESINSTALLATION}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    !include "${RETRAITS}"
    Delete "$INSTDIR\desinstaller.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Vireloup.lnk"
    DeleteRegKey HKLM "Software\Classes\SystemFileAssociations\.gpx\shell\Vireloup"
    DeleteRegKey HKLM "Software\Classes\Applications\vireloup.exe"
    DeleteRegKey HKLM "Software\Classes\.gpx\OpenWithList\vireloup.exe"
    DeleteRegKey HKLM "${DESINSTALLATION}"
    DeleteRegKey HKLM "Software\Vireloup"
SectionEnd
