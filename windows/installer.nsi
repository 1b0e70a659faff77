; The Windows installer: installs the program's folder for the current user alone (no administrator
; rights), under %LOCALAPPDATA%\Programs\Mirandel, with a Start-menu entry and an uninstaller listed in
; Windows' installed programs. The player's saved games in %APPDATA%\Mirandel are never touched, also not
; by the uninstaller. /S installs and uninstalls silently.
; makensis -DVERSION=1.021 -DSTAGE=<the program's folder> -DICON=<mirandel.ico> -DOUTFILE=<setup.exe>
; A 64-bit installer, as the program is: it runs where the program runs, Wine's 64-bit build included.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Mirandel ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Mirandel"
InstallDirRegKey HKCU "Software\Mirandel" "InstallDir"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Mirandel"
VIAddVersionKey /LANG=1033 "FileDescription" "Mirandel installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "See LICENSE.txt"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirandel"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Mirandel"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Mirandel.lnk" "$INSTDIR\mirandel.exe" "" "$INSTDIR\mirandel.exe" 0
  WriteRegStr HKCU "Software\Mirandel" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Mirandel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\mirandel.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder the player chose that holds other files keeps them.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Mirandel.lnk"
  Delete "$INSTDIR\mirandel.exe"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\SDL2_mixer.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY.txt"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Mirandel"
SectionEnd
