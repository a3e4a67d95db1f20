; Making the installed screen saver the current one of the user who started setup, and
; giving the one before back. The setup program runs with an administrator's rights,
; and a standard user who elevates it with an administrator's password runs it under
; that administrator's account: its HKCU is the administrator's. The user who started it
; is the one whose desktop shell is running, so that user's settings are changed
; (HKU\<their SID>), and Windows is told at once.
; The entry records it: SaverUser (the SID), SaverPath (the screen saver made current),
; SaverPrevious and SaverPreviousActive (SCRNSAVE.EXE and ScreenSaveActive before, none
; when there was none).

!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_SENDCHANGE 2

Var SaverPath      ; where the screen saver (AppExe) is installed

; Sets $R9 to the SID of the user who started setup: the owner of the desktop shell,
; or, without one (a service, a session with no shell), the user setup runs as.
Function FindStartingUser
  Push $R0
  Push $R1
  Push $R2
  StrCpy $R9 ""
  StrCpy $R2 0
  System::Call 'user32::GetShellWindow() p .R0'
  ${If} $R0 P<> 0
    System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R1) i'
    System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i R1) p .R2' ; PROCESS_QUERY_LIMITED_INFORMATION
  ${EndIf}
  ${If} $R2 P= 0
    System::Call 'kernel32::GetCurrentProcess() p .R2'
  ${EndIf}
  System::Call 'advapi32::OpenProcessToken(p R2, i 8, *p .R0) i .R1' ; TOKEN_QUERY
  ${If} $R1 <> 0
    System::Alloc 256
    Pop $R1
    System::Call 'advapi32::GetTokenInformation(p R0, i 1, p R1, i 256, *i) i .R2' ; TokenUser
    ${If} $R2 <> 0
      System::Call '*$R1(p .R2)'
      System::Call 'advapi32::ConvertSidToStringSidW(p R2, *w .R9)'
    ${EndIf}
    System::Free $R1
    System::Call 'kernel32::CloseHandle(p R0)'
  ${EndIf}
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

!macro DefineScreenSaver UN
; $R1 ScreenSaveActive as it now is: tells Windows, and the programs that listen, at once.
Function ${UN}TellWindowsOfScreenSaver
  Push $R0
  StrCpy $R0 0
  ${IfThen} $R1 == 1 ${|} StrCpy $R0 1 ${|}
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i R0, p 0, i ${SPIF_SENDCHANGE})'
  System::Call 'user32::SendMessageTimeoutW(p 0xFFFF, i 0x1A, p 0, w "${DESKTOP_KEY}", i 2, i 5000, *p)' ; HWND_BROADCAST, WM_SETTINGCHANGE, SMTO_ABORTIFHUNG
  Pop $R0
FunctionEnd

; $R0 a SID, $R1 a screen saver's path that is going: every other installation that
; would give it back gives back what was before it instead ($R2, $R3).
Function ${UN}PassOnPreviousScreenSaver
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  StrCpy $R4 0
  ${Do}
    EnumRegKey $R5 HKLM "${UNINSTALL_KEY}" $R4
    ${IfThen} $R5 == "" ${|} ${ExitDo} ${|}
    IntOp $R4 $R4 + 1
    StrCpy $R6 $R5 10
    ${IfThen} $R6 != "${ENTRY_PREFIX}" ${|} ${Continue} ${|}
    StrCpy $R5 "${UNINSTALL_KEY}\$R5"
    ${IfThen} $R5 == $UninstallKey ${|} ${Continue} ${|}
    ReadRegStr $R6 HKLM $R5 SaverUser
    ReadRegStr $R7 HKLM $R5 SaverPrevious
    ${If} $R6 == $R0
    ${AndIf} $R7 == $R1
      WriteRegStr HKLM $R5 SaverPrevious $R2
      WriteRegStr HKLM $R5 SaverPreviousActive $R3
    ${EndIf}
  ${Loop}
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
FunctionEnd

; Gives back the screen saver that was current before this installation made its own
; current, when the user has not chosen another since and it still exists; when the
; user has, an installation that would give this one back gives back the one before it.
Function ${UN}RestoreScreenSaver
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  ClearErrors
  ReadRegStr $R0 HKLM $UninstallKey SaverUser
  ${IfNot} ${Errors}
    ReadRegStr $R1 HKLM $UninstallKey SaverPath
    ReadRegStr $R2 HKLM $UninstallKey SaverPrevious
    ReadRegStr $R3 HKLM $UninstallKey SaverPreviousActive
    ClearErrors
    EnumRegValue $R4 HKU "$R0\${DESKTOP_KEY}" 0 ; the error flag: the key is not there
    ${If} ${Errors}
      ${${UN}Tell} "The screen saver of the user who made $R1 current is not given back: that user's settings cannot be reached now (the user may not be logged on)."
    ${Else}
      ReadRegStr $R4 HKU "$R0\${DESKTOP_KEY}" SCRNSAVE.EXE
      ${If} $R4 != $R1
        Call ${UN}PassOnPreviousScreenSaver
      ${Else}
        ${If} $R2 != none
        ${AndIfNot} ${FileExists} $R2
          DetailPrint "The screen saver before, $R2, is gone: none is current now"
          StrCpy $R2 none
        ${EndIf}
        ${If} $R2 == none
          DeleteRegValue HKU "$R0\${DESKTOP_KEY}" SCRNSAVE.EXE
        ${Else}
          WriteRegStr HKU "$R0\${DESKTOP_KEY}" SCRNSAVE.EXE $R2
          DetailPrint "The screen saver is again $R2"
        ${EndIf}
        ${If} $R3 == none
          DeleteRegValue HKU "$R0\${DESKTOP_KEY}" ScreenSaveActive
        ${Else}
          WriteRegStr HKU "$R0\${DESKTOP_KEY}" ScreenSaveActive $R3
        ${EndIf}
        StrCpy $R1 $R3
        Call ${UN}TellWindowsOfScreenSaver
      ${EndIf}
    ${EndIf}
  ${EndIf}
  DeleteRegValue HKLM $UninstallKey SaverUser
  DeleteRegValue HKLM $UninstallKey SaverPath
  DeleteRegValue HKLM $UninstallKey SaverPrevious
  DeleteRegValue HKLM $UninstallKey SaverPreviousActive
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
!macroend

; Makes the installed screen saver the current one of the user who started setup. An
; installation that made it current before (carried over on a replacement) keeps what
; it recorded as the one before.
Function SetScreenSaver
  Push $R0
  Push $R1
  Push $R2
  Push $R9
  Call FindStartingUser
  ClearErrors
  ReadRegStr $R0 HKLM $UninstallKey SaverUser
  ${If} ${Errors}
  ${OrIf} $R0 != $R9
    ClearErrors
    ReadRegStr $R1 HKU "$R9\${DESKTOP_KEY}" SCRNSAVE.EXE
    ${IfThen} ${Errors} ${|} StrCpy $R1 none ${|}
    ClearErrors
    ReadRegStr $R2 HKU "$R9\${DESKTOP_KEY}" ScreenSaveActive
    ${IfThen} ${Errors} ${|} StrCpy $R2 none ${|}
    WriteRegStr HKLM $UninstallKey SaverPrevious $R1
    WriteRegStr HKLM $UninstallKey SaverPreviousActive $R2
    WriteRegStr HKLM $UninstallKey SaverPath $SaverPath
    WriteRegStr HKLM $UninstallKey SaverUser $R9
  ${EndIf}
  WriteRegStr HKU "$R9\${DESKTOP_KEY}" SCRNSAVE.EXE $SaverPath
  WriteRegStr HKU "$R9\${DESKTOP_KEY}" ScreenSaveActive 1
  StrCpy $R1 1
  Call TellWindowsOfScreenSaver
  ${LogAction} "NOTE|$SaverPath is the screen saver of $R9"
  DetailPrint "$SaverPath is now the screen saver"
  Pop $R9
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
