; The installation itself: its entry and uninstaller first, so that even an installation
; cut off on its way can be removed, then every file, each recorded before it is
; written; a failure while writing rolls back what the record holds.


; $R0 the source, $R1 the target, which is not there. The error flag is set, and $R2
; holds the system's error number, when the copy fails.
Function CopyNewFile
  System::Call 'kernel32::CopyFileW(w R0, w R1, i 1) i .R2 ?e'
  ClearErrors
  ${If} $R2 = 0
    Pop $R2 ; the error number
    SetErrors
  ${Else}
    Pop $R2
  ${EndIf}
FunctionEnd

; Undoes what the record holds, then stops the program with the text on the stack.
Function RollBack
  Exch $R9
  Call CloseLog
  Call RestoreScreenSaver
  StrCpy $RecordIncomplete 1
  Call UndoRecord
  ${If} $UndoFailures == ""
    Call RemoveEntry
    ${Stop} ${EXIT_WRITE_FAILED} "$R9 Everything setup had written is removed again; nothing is installed."
  ${EndIf}
  ${Stop} ${EXIT_WRITE_FAILED} "$R9 Setup removed what it had written but these, which stay recorded: start setup again to remove them.$UndoFailures"
FunctionEnd

; Copies $R0 to $R1, which is not there, creating its folder; rolls back on failure.
Function PlaceNewFile
  Push $R2
  Push $R0
  ${GetParent} $R1 $R0
  Call MakeFolders
  Pop $R0
  ${If} ${Errors}
    ${GetParent} $R1 $R2
    Push "The folder $\"$R2$\" could not be created."
    Call RollBack
  ${EndIf}
  Call CopyNewFile
  ${If} ${Errors}
    ${If} $R2 = 80 ; ERROR_FILE_EXISTS: a file that came since the check, which is not ours
      DeleteRegValue HKLM $UninstallKey "Action$ActionCount"
    ${EndIf}
    Push "Copying $\"$R0$\" to $\"$R1$\" failed (Windows error $R2)."
    Call RollBack
  ${EndIf}
  DetailPrint "Installed $R1"
  Pop $R2
FunctionEnd

Function WriteNewFile
  ${LogAction} "FILE|$R1"
  Call PlaceNewFile
FunctionEnd

; Sets $SaverPath to where the screen saver goes, in the install folder chosen.
Function FindSaverPath
  Push $R1
  Push $R8
  Push $R9
  StrCpy $R8 $SaverRecord
  Call FileRecordTarget
  StrCpy $SaverPath $R1
  Pop $R9
  Pop $R8
  Pop $R1
FunctionEnd

; $R8 a record's number: sets $R1 to its target and $R9 to its folder.
Function FileRecordTarget
  Push $R0
  Call ReadFileRecord
  StrCpy $R0 $Field5
  Call ResolveFolder
  StrCpy $R1 "$R9\$Field4"
  Pop $R0
FunctionEnd

; Sets $R9 to what keeps this package from being installed into $INSTDIR, or to "" when
; nothing does: a file of its targets that is there and is not the replaced
; installation's, a shared file that belongs to Windows or to a program that does not
; count its users, or another installation's files in the folder.
Function FindConflict
  Push $R0
  Push $R1
  Push $R2
  Push $R8
  StrCpy $R9 ""
  ${For} $R8 1 $FileRecords
    Push $R9
    Call FileRecordTarget
    Pop $R9
    Call FileRecordSource
    ${If} ${Errors} ; shared
      ${If} ${FileExists} $R1
        System::Call 'sfc::SfcIsFileProtected(p 0, w R1) i .R2'
        ClearErrors
        ReadRegDWORD $R0 HKLM "${SHARED_DLLS_KEY}" $R1
        ${If} ${Errors}
        ${OrIf} $R2 <> 0
          StrCpy $R9 "$R1 is there already and belongs to Windows or to a program that does not count its users: $Title does not replace it, nor share it."
          ${ExitFor}
        ${EndIf}
      ${EndIf}
    ${ElseIf} ${FileExists} $R1
      Call CheckPreviousFile
      ${If} ${Errors}
        StrCpy $R9 "$R1 is there already and does not belong to $Title. Uninstall what installed it, or remove it, then start setup again."
        ${ExitFor}
      ${EndIf}
    ${EndIf}
  ${Next}
  ; The support files in the way, against those of them the replaced installation wrote:
  ; more of the first means a file of something else is in the way, which is then named.
  ${If} $R9 == ""
    Call CountSupportFilesThere
    ${If} $R2 > 0
      Call CountPreviousSupportFilesThere
    ${EndIf}
    ${If} $R2 > $R8
      FileOpen $R0 "${SUPPORT_LIST}" r
      ${Do}
        ClearErrors
        FileReadUTF16LE $R0 $R2
        ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
        ${TrimNewLines} $R2 $R2
        StrCpy $R1 "$INSTDIR\$R2"
        ${If} ${FileExists} $R1
          Call CheckPreviousFile
          ${If} ${Errors}
            StrCpy $R9 "$R1 is there already. Choose another folder, or empty this one."
            ${ExitDo}
          ${EndIf}
        ${EndIf}
      ${Loop}
      FileClose $R0
    ${EndIf}
  ${EndIf}
  ${If} $R9 == ""
    ${If} ${FileExists} "$INSTDIR\${LOG_NAME}"
    ${OrIf} ${FileExists} "$INSTDIR\${UNINSTALLER_NAME}"
      StrCpy $R1 "$INSTDIR\${UNINSTALLER_NAME}"
      Call CheckPreviousFile
      ${If} ${Errors}
        StrCpy $R9 "$INSTDIR holds another installation's ${LOG_NAME} or ${UNINSTALLER_NAME}. Choose another folder."
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $R8
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; Sets $R2 to the number of the package's support files that are in $INSTDIR already.
Function CountSupportFilesThere
  Push $R0
  Push $R1
  StrCpy $R2 0
  FileOpen $R0 "${SUPPORT_LIST}" r
  ${Do}
    ClearErrors
    FileReadUTF16LE $R0 $R1
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ${TrimNewLines} $R1 $R1
    ${IfThen} ${FileExists} "$INSTDIR\$R1" ${|} IntOp $R2 $R2 + 1 ${|}
  ${Loop}
  FileClose $R0
  Pop $R1
  Pop $R0
FunctionEnd

; Sets $R8 to the number of the files in $INSTDIR that the replaced installation wrote,
; that are there still and that the package's support folder has too.
Function CountPreviousSupportFilesThere
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  StrCpy $R8 0
  ${If} $ReplacePrevious = 1
    ClearErrors
    ReadRegDWORD $R3 HKLM $UninstallKey Actions
    ${IfThen} ${Errors} ${|} StrCpy $R3 0 ${|}
    StrLen $R2 "FILE|$INSTDIR\"
    ${For} $R1 1 $R3
      ClearErrors
      ReadRegStr $R0 HKLM $UninstallKey "Action$R1"
      ${IfThen} ${Errors} ${|} ${Continue} ${|}
      Push $R0
      StrCpy $R0 $R0 $R2
      ${If} $R0 == "FILE|$INSTDIR\"
        Pop $R0
        StrCpy $R0 $R0 "" $R2
        ${If} ${FileExists} "$INSTDIR\$R0"
        ${AndIf} ${FileExists} "$EXEDIR\support\$R0"
          IntOp $R8 $R8 + 1
        ${EndIf}
      ${Else}
        Pop $R0
      ${EndIf}
    ${Next}
  ${EndIf}
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; Silent: stops the program when the package cannot go into $INSTDIR.
Function CheckTargets
  Push $R9
  Call FindConflict
  ${If} $R9 != ""
    ${Stop} ${EXIT_CONFLICT} "$R9 Nothing was installed."
  ${EndIf}
  Pop $R9
FunctionEnd

; The directory page's leave: the page stays while the package cannot go there.
Function CheckChosenFolder
  Push $R9
  Call FindConflict
  ${If} $R9 != ""
    ${Ask} ${BOX_OK}|${BOX_WARNING} $R9 ${ANSWER_OK} $R9
    Pop $R9
    Abort
  ${EndIf}
  Pop $R9
FunctionEnd

Function InstallFileRecords
  Push $R0
  Push $R1
  Push $R8
  Push $R9
  ${For} $R8 1 $FileRecords
    Call FileRecordTarget
    Call FileRecordSource
    ${If} ${Errors}
      Call InstallSharedFile
    ${Else}
      Call WriteNewFile
    ${EndIf}
  ${Next}
  Pop $R9
  Pop $R8
  Pop $R1
  Pop $R0
FunctionEnd

; The support folder's files, as its manifest lists them, into the install folder.
Function InstallSupportFiles
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  FileOpen $R3 "${SUPPORT_LIST}" r
  ${Do}
    ClearErrors
    FileReadUTF16LE $R3 $R2
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ${TrimNewLines} $R2 $R2
    StrCpy $R0 "$EXEDIR\support\$R2"
    StrCpy $R1 "$INSTDIR\$R2"
    Call WriteNewFile
  ${Loop}
  FileClose $R3
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; The entry in Add or Remove Programs, which holds the record; written before the first
; file, and marked complete at the end.
Function WriteEntry
  Push $R0
  StrCpy $ActionCount 0
  WriteRegStr HKLM $UninstallKey InstallState incomplete
  WriteRegDWORD HKLM $UninstallKey Actions 0
  WriteRegStr HKLM $UninstallKey DisplayName $Title
  WriteRegStr HKLM $UninstallKey DisplayVersion $PackageVersion
  WriteRegStr HKLM $UninstallKey UninstallString '"$INSTDIR\${UNINSTALLER_NAME}"'
  WriteRegStr HKLM $UninstallKey QuietUninstallString '"$INSTDIR\${UNINSTALLER_NAME}" /S'
  WriteRegStr HKLM $UninstallKey InstallLocation $INSTDIR
  WriteRegStr HKLM $UninstallKey DisplayIcon $SaverPath
  WriteRegStr HKLM $UninstallKey Publisher "Glimforge package"
  WriteRegDWORD HKLM $UninstallKey NoModify 1
  WriteRegDWORD HKLM $UninstallKey NoRepair 1
  SectionGetSize 0 $R0
  WriteRegDWORD HKLM $UninstallKey EstimatedSize $R0
  Pop $R0
FunctionEnd

; Every file is in place: the copies of replaced shared files go, and the record says
; the installation is complete.
Function CompleteInstall
  Push $R0
  Push $R1
  Push $R2
  ${For} $R2 1 $ActionCount
    ClearErrors
    ReadRegStr $R0 HKLM $UninstallKey "Action$R2"
    ${IfThen} ${Errors} ${|} ${Continue} ${|}
    StrCpy $R1 $R0 7
    ${If} $R1 == "SHARED|"
      StrCpy $R1 "|"
      Call SplitFields
      ${If} $Field5 != ""
        Delete $Field5
      ${EndIf}
    ${EndIf}
  ${Next}
  WriteRegStr HKLM $UninstallKey InstallState complete
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; What the package's files take, for the directory page and the entry.
Function MeasureInstallation
  Push $R0
  Push $R1
  Push $R2
  Push $R8
  Push $R9
  StrCpy $R2 $SupportBytes
  ${For} $R8 1 $FileRecords
    Call ReadFileRecord
    Call FileRecordSource
    FileOpen $R1 $R0 r
    FileSeek $R1 0 END $R0
    FileClose $R1
    System::Int64Op $R2 + $R0
    Pop $R2
  ${Next}
  System::Int64Op $R2 + 1023
  Pop $R2
  System::Int64Op $R2 / 1024
  Pop $R2
  SectionSetSize 0 $R2
  Pop $R9
  Pop $R8
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; The warnings found before installing go into the log.
Function LogWarnings
  Push $R0
  Push $R1
  ClearErrors
  FileOpen $R1 "$PLUGINSDIR\warnings.txt" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileReadUTF16LE $R1 $R0
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      FileWriteUTF16LE $LogHandle $R0
    ${Loop}
    FileClose $R1
  ${EndIf}
  Pop $R1
  Pop $R0
FunctionEnd
