; Making the installed screen saver the current one, and giving the old one back.

Var SaverPath ; where the screen saver (AppExe) is installed

; Windows runs the path in SCRNSAVE.EXE as it is, so it is the full path of the file
; as this setup program wrote it.
Function SetScreenSaver
  Push $R1
  Push $R2
  ClearErrors
  ReadRegStr $R1 HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE
  ${IfThen} ${Errors} ${|} StrCpy $R1 none ${|}
  ClearErrors
  ReadRegStr $R2 HKCU "${DESKTOP_KEY}" ScreenSaveActive
  ${IfThen} ${Errors} ${|} StrCpy $R2 none ${|}
  ${LogAction} "SAVER|$SaverPath|$R1|$R2"
  WriteRegStr HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE $SaverPath
  WriteRegStr HKCU "${DESKTOP_KEY}" ScreenSaveActive 1
  DetailPrint "$SaverPath is now the screen saver"
  Pop $R2
  Pop $R1
FunctionEnd

!macro DefineRestoreScreenSaver UN
; $Field2 ours, $Field3 and $Field4 the values before. When the user has chosen
; another screen saver since, that choice stays.
Function ${UN}RestoreScreenSaver
  Push $R1
  ClearErrors
  ReadRegStr $R1 HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE
  ${If} $R1 == $Field2
    ${If} $Field3 == none
      DeleteRegValue HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE
    ${Else}
      WriteRegStr HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE $Field3
    ${EndIf}
    ${If} $Field4 == none
      DeleteRegValue HKCU "${DESKTOP_KEY}" ScreenSaveActive
    ${Else}
      WriteRegStr HKCU "${DESKTOP_KEY}" ScreenSaveActive $Field4
    ${EndIf}
    DetailPrint "The screen saver is again the one before"
  ${EndIf}
  Pop $R1
FunctionEnd
!macroend
