; An installation of the same title that is there already: one that was cut off or is
; damaged is repaired (its record undone, then installed afresh) or removed; a complete
; one is replaced by this package when it is as new or newer, and only when the user
; agrees when it is older. Decided before any page shows, so that nothing is refused
; after Install is pressed.

Var PreviousFolder  ; the installed one's folder
Var ReplacePrevious ; 1 when the installation removes the installed one first
Var PreviousFiles   ; "|file|file|...|": the files its record holds, for the target check
Var KeepSaver       ; 1 when its screen saver is current and stays so
Var InstallFolderGiven ; 1 when /D= named the install folder, which then stays

; Sets $R9 to the first file that the installed one's record holds and that is gone,
; or to "" when none is.
Function FindMissingRecordedFile
  Push $R0
  Push $R1
  Push $R2
  StrCpy $R9 ""
  ClearErrors
  ReadRegDWORD $R1 HKLM $UninstallKey Actions
  ${IfThen} ${Errors} ${|} StrCpy $R1 0 ${|}
  ${For} $R2 1 $R1
    ClearErrors
    ReadRegStr $R0 HKLM $UninstallKey "Action$R2"
    ${IfThen} ${Errors} ${|} ${Continue} ${|}
    Push $R1
    StrCpy $R1 "|"
    Call SplitFields
    Pop $R1
    ${If} $Field1 == FILE
    ${OrIf} $Field1 == SHARED
      ${IfNot} ${FileExists} $Field2
        StrCpy $R9 $Field2
        ${ExitFor}
      ${EndIf}
    ${EndIf}
  ${Next}
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; Collects the files of the installed one's record into $PreviousFiles.
Function CollectPreviousFiles
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  ClearErrors
  ReadRegDWORD $R1 HKLM $UninstallKey Actions
  ${IfThen} ${Errors} ${|} StrCpy $R1 0 ${|}
  ; The names do not fit into one NSIS string: they go into memory of their own.
  IntOp $R3 $R1 * 1040 ; a path of up to 518 characters a line, UTF-16
  IntOp $R3 $R3 + 4
  System::Alloc $R3
  Pop $PreviousFiles
  System::Call 'kernel32::lstrcpyW(p $PreviousFiles, w "|")'
  IntPtrOp $R3 $PreviousFiles + 2 ; the end, where the next name goes
  ${For} $R2 1 $R1
    ClearErrors
    ReadRegStr $R0 HKLM $UninstallKey "Action$R2"
    ${IfThen} ${Errors} ${|} ${Continue} ${|}
    Push $R1
    StrCpy $R1 "|"
    Call SplitFields
    Pop $R1
    ${If} $Field1 == FILE
    ${OrIf} $Field1 == SHARED
      System::Call 'kernel32::lstrcpyW(p R3, w "$Field2|")'
      StrLen $R0 "$Field2|"
      IntOp $R0 $R0 * 2
      IntPtrOp $R3 $R3 + $R0
    ${EndIf}
  ${Next}
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; $R1 a target. The error flag is set unless the installed one being replaced wrote it.
Function CheckPreviousFile
  Push $R2
  ClearErrors
  ${If} $ReplacePrevious = 1
    System::Call 'shlwapi::StrStrIW(p $PreviousFiles, w "|$R1|") p .R2'
    ${IfThen} $R2 P= 0 ${|} SetErrors ${|}
  ${Else}
    SetErrors
  ${EndIf}
  Pop $R2
FunctionEnd

; In .onInit, once the package is read: what to do with an installation of the title.
Function DecideOnPrevious
  Push $R0
  Push $R1
  Push $R9
  StrCpy $ReplacePrevious 0
  ClearErrors
  ReadRegStr $R0 HKLM $UninstallKey InstallState
  ${If} ${Errors}
    ClearErrors
    ReadRegStr $R0 HKLM $UninstallKey DisplayName
    ${IfNot} ${Errors}
      ${Stop} ${EXIT_CONFLICT} "$Title is installed, by a setup program that keeps no record this one can use. Nothing was installed. Uninstall it first (Add or Remove Programs), then start setup again."
    ${EndIf}
  ${Else}
    ReadRegStr $PreviousFolder HKLM $UninstallKey InstallLocation
    ReadRegStr $R1 HKLM $UninstallKey DisplayVersion
    StrCpy $R9 ""
    ${If} $R0 == complete
      Call FindMissingRecordedFile
    ${EndIf}
    ${If} $R0 != complete
    ${OrIf} $R9 != ""
      ${If} $R0 != complete
        StrCpy $R0 "$Title was not installed completely: its setup was cut off."
      ${Else}
        StrCpy $R0 "$Title is damaged: $R9 is missing."
      ${EndIf}
      ${Ask} ${BOX_YESNOCANCEL}|${BOX_QUESTION} "$R0$\r$\n$\r$\nYes repairs it: setup removes what is left of it and installs it again.$\r$\nNo removes it.$\r$\nCancel leaves it as it is." ${ANSWER_YES} $R9
      ${If} $R9 = ${ANSWER_NO}
        Call RemovePrevious
        ${Tell} "$Title is removed; nothing was installed."
        ${Ask} ${BOX_OK} "$Title is removed. Nothing was installed." ${ANSWER_OK} $R9
        SetErrorLevel ${EXIT_CANCELLED}
        Quit
      ${ElseIf} $R9 <> ${ANSWER_YES}
        SetErrorLevel ${EXIT_CANCELLED}
        Quit
      ${EndIf}
    ${Else}
      ${VersionCompare} $PackageVersion $R1 $R9
      ${If} $R9 = 2
        ${Ask} ${BOX_YESNO}|${BOX_WARNING}|${BOX_SECOND_DEFAULT} "$Title $R1 is installed, and this package holds the older version $PackageVersion.$\r$\n$\r$\nReplace the installed version with the older one?" ${ANSWER_NO} $R9
        ${If} $R9 <> ${ANSWER_YES}
          ${Stop} ${EXIT_CONFLICT} "$Title $R1 is installed, newer than this package's $PackageVersion, and stays. Nothing was installed. To install the older version, uninstall the newer one first."
        ${EndIf}
      ${Else}
        ${Ask} ${BOX_YESNO}|${BOX_QUESTION} "$Title $R1 is installed. Replace it with this package's version $PackageVersion?" ${ANSWER_YES} $R9
        ${If} $R9 <> ${ANSWER_YES}
          SetErrorLevel ${EXIT_CANCELLED}
          Quit
        ${EndIf}
      ${EndIf}
    ${EndIf}
    StrCpy $ReplacePrevious 1
    ${IfThen} $InstallFolderGiven != 1 ${|} StrCpy $INSTDIR $PreviousFolder ${|}
    Call CollectPreviousFiles
  ${EndIf}
  Pop $R9
  Pop $R1
  Pop $R0
FunctionEnd

; Undoes the installed one's record and removes its entry. Its screen saver stays
; current when it is and this package's screen saver takes its place under the same
; name; otherwise the one before it is given back.
Function RemovePrevious
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  DetailPrint "Removing the installed $Title"
  StrCpy $KeepSaver 0
  ClearErrors
  ReadRegStr $R0 HKLM $UninstallKey SaverUser
  ${IfNot} ${Errors}
    ReadRegStr $R1 HKLM $UninstallKey SaverPath
    ReadRegStr $R2 HKU "$R0\${DESKTOP_KEY}" SCRNSAVE.EXE
    ${If} $R2 == $R1
    ${AndIf} $R1 == $SaverPath
    ${AndIf} $SaverIsProgram = 1
    ${AndIf} $ReplacePrevious = 1
      StrCpy $KeepSaver 1
      ReadRegStr $R2 HKLM $UninstallKey SaverPrevious
      ReadRegStr $R3 HKLM $UninstallKey SaverPreviousActive
      Push $R0
      Push $R1
      Push $R2
      Push $R3
    ${EndIf}
  ${EndIf}
  ${If} $KeepSaver = 0
    Call RestoreScreenSaver
  ${EndIf}
  ReadRegStr $R0 HKLM $UninstallKey InstallState
  StrCpy $RecordIncomplete 0
  ${IfThen} $R0 != complete ${|} StrCpy $RecordIncomplete 1 ${|}
  Call UndoRecord
  ${If} $UndoFailures != ""
    ${Stop} ${EXIT_WRITE_FAILED} "The installed $Title could not be removed: these files stay, and nothing new was installed:$UndoFailures$\r$\nClose the programs that use them, then start setup again."
  ${EndIf}
  Call RemoveEntry
  ${If} $KeepSaver = 1
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
    WriteRegStr HKLM $UninstallKey SaverUser $R0
    WriteRegStr HKLM $UninstallKey SaverPath $R1
    WriteRegStr HKLM $UninstallKey SaverPrevious $R2
    WriteRegStr HKLM $UninstallKey SaverPreviousActive $R3
  ${EndIf}
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
