; The installation's record: one line for every change the setup program makes,
; written before it makes it, under the installation's own key in HKLM (its Add/Remove
; Programs entry), where only administrators write. The rollback of a failed
; installation, a repair, a replacement and the uninstaller undo what the record holds,
; last line first, and nothing else; each line is struck from the record once undone,
; so that a second try goes on where the first stopped. Install.log in the install
; folder is a copy of the lines for the reader, which nothing reads back.
;   DIR|folder                  a folder it created (removed only when empty)
;   FILE|file                   a file it wrote
;   SHARED|file|type|written|backup
;                               a shared file, counted in SharedDLLs: type REGDLL once
;                               setup registered it, else DLL; written new, kept (a newer
;                               or equal one was there), replaced or restart (replaced when
;                               Windows restarts); backup the copy of the file it replaced,
;                               kept until the installation is complete
;   REG|file                    a library it registered that is not shared
;   NEWKEY|subkey               a key under HKLM that was not there (removed when empty)
;   VALUE|key|name|kind|before  a value under HKLM it wrote, sz or dword, and what it held
;                               before (none: there was none) (ScreenSaverHost.nsh)
;   NOTE|text                   a warning or a failure, for the reader only
; The entry's values besides Windows' own: InstallState (incomplete until every file is
; in place, then complete), Actions (the number of lines), Action1 to ActionN, HandedKeys
; and HandedKey1 to HandedKeyN (keys other installations made and handed over), and the
; Saver values of a screen saver made current (ScreenSaver.nsh).

!define LOG_NAME "Install.log"
!define UNINSTALLER_NAME "Uninstall.exe"
!define SHARED_DLLS_KEY "Software\Microsoft\Windows\CurrentVersion\SharedDLLs"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define ENTRY_PREFIX "Glimforge."
!define DESKTOP_KEY "Control Panel\Desktop"
; Library.nsh: the libraries are 64-bit, as this setup program is.
!define LIBRARY_X64

Var UninstallKey     ; the record: the installation's entry under HKLM
Var ActionCount
Var LogHandle
Var PendingLog       ; the lines written before the log could be opened
Var UndoFailures     ; what could not be undone, one line each
Var RestartFiles     ; what goes when Windows restarts, one line each
Var RecordIncomplete ; 1 while undoing an installation that never completed

!macro LogAction LINE
  Push "${LINE}"
  Call LogAction
!macroend
!define LogAction "!insertmacro LogAction"

; Text on the stack: a line of the record, written before the change it names. The
; count goes first, so that a line cut off by a kill is passed over, not misread.
Function LogAction
  Exch $R0
  IntOp $ActionCount $ActionCount + 1
  WriteRegDWORD HKLM $UninstallKey Actions $ActionCount
  WriteRegStr HKLM $UninstallKey "Action$ActionCount" $R0
  ${If} $LogHandle == ""
    StrCpy $PendingLog "$PendingLog$R0$\r$\n"
  ${Else}
    FileWriteUTF16LE $LogHandle "$R0$\r$\n"
  ${EndIf}
  Pop $R0
FunctionEnd

; $R0 a line that takes the place of line $R1 of the record once the change it names
; has gone further (a shared file registered).
Function UpdateAction
  WriteRegStr HKLM $UninstallKey "Action$R1" $R0
  ${If} $LogHandle != ""
    FileWriteUTF16LE $LogHandle "$R0$\r$\n"
  ${EndIf}
FunctionEnd

; Opens the log in the install folder, which exists; the error flag is set when it
; cannot be opened.
Function OpenLog
  ClearErrors
  FileOpen $LogHandle "$INSTDIR\${LOG_NAME}" w
  ${If} ${Errors}
    StrCpy $LogHandle ""
  ${Else}
    FileWriteWord $LogHandle 0xFEFF
    FileWriteUTF16LE $LogHandle $PendingLog
    StrCpy $PendingLog ""
  ${EndIf}
FunctionEnd

Function CloseLog
  ${If} $LogHandle != ""
    FileClose $LogHandle
  ${EndIf}
  StrCpy $LogHandle ""
FunctionEnd

; Opens the closed log again to add to it.
Function ReopenLog
  ClearErrors
  FileOpen $LogHandle "$INSTDIR\${LOG_NAME}" a
  ${If} ${Errors}
    StrCpy $LogHandle ""
  ${Else}
    FileSeek $LogHandle 0 END
  ${EndIf}
FunctionEnd


; Deletes a file of the record, or has Windows delete it when it restarts when it is in
; use: Library.nsh's removal, which moves a file in use aside first, so that a file put
; in its place later stays. LIBTYPE REGDLL unregisters it first; SHARED takes one use
; off its count and removes it with the last.
!macro RemoveLibrary LIBTYPE SHARED FILE
  SetRebootFlag false
  !insertmacro UnInstallLib ${LIBTYPE} ${SHARED} REBOOT_NOTPROTECTED "${FILE}"
!macroend

!macro DefineUndo UN
; After a removal of $Field2: where it stands.
Function ${UN}NoteRemoval
  StrCpy $R3 1
  ${If} ${RebootFlag}
    StrCpy $RestartFiles "$RestartFiles$\r$\n$Field2"
    DetailPrint "$Field2 is in use: Windows removes it when it restarts"
  ${ElseIf} ${FileExists} $Field2
    StrCpy $R3 0
    StrCpy $UndoFailures "$UndoFailures$\r$\n$Field2"
    ${${UN}Tell} "Could not remove $\"$Field2$\"."
  ${Else}
    DetailPrint "Removed $Field2"
  ${EndIf}
FunctionEnd

; $Field2 to $Field5 of a SHARED line. Library.nsh takes one use off the count and, with
; the last one, unregisters the file (when setup registered it) and removes it.
Function ${UN}UndoShared
  Push $R1
  StrCpy $R3 1
  ClearErrors
  ReadRegDWORD $R1 HKLM "${SHARED_DLLS_KEY}" $Field2
  ${If} ${Errors}
    DetailPrint "Left $Field2 as it is: no use of it is counted any longer"
  ${Else}
    ${If} $Field3 == REGDLL
      !insertmacro RemoveLibrary REGDLL SHARED $Field2
    ${Else}
      !insertmacro RemoveLibrary DLL SHARED $Field2
    ${EndIf}
    ${If} $R1 > 1
      IntOp $R1 $R1 - 1
      DetailPrint "Kept the shared file $Field2: $R1 more use it"
    ${Else}
      Call ${UN}NoteRemoval
    ${EndIf}
  ${EndIf}
  ; A rollback gives back the file this installation replaced.
  ${If} $RecordIncomplete = 1
  ${AndIf} $Field5 != ""
  ${AndIf} ${FileExists} $Field5
    System::Call 'kernel32::CopyFileW(w "$Field5", w "$Field2", i 0) i .R1'
    ${If} $R1 = 0
      StrCpy $R3 0
      StrCpy $UndoFailures "$UndoFailures$\r$\n$Field2 (its earlier version is $Field5)"
      ${${UN}Tell} "Could not give back the earlier $\"$Field2$\": it is kept in $\"$Field5$\"."
    ${Else}
      Delete $Field5
      DetailPrint "Gave back the earlier $Field2"
    ${EndIf}
  ${EndIf}
  Pop $R1
FunctionEnd

; $Field2 a key this installation made, which others still use: the next installation
; whose record is undone after theirs removes it, after its own lines (HandedKey1 to
; HandedKeyN, in the order they were handed over: a key before its parent).
Function ${UN}HandOverNewKey
  Push $R4
  Push $R5
  Push $R6
  ClearErrors
  EnumRegKey $R4 HKLM $Field2 0
  EnumRegValue $R5 HKLM $Field2 0
  ${If} $R4$R5 != "" ; still there, and not empty
    StrCpy $R4 0
    ${Do}
      EnumRegKey $R5 HKLM "${UNINSTALL_KEY}" $R4
      ${IfThen} $R5 == "" ${|} ${ExitDo} ${|}
      IntOp $R4 $R4 + 1
      StrCpy $R6 $R5 10
      StrCpy $R5 "${UNINSTALL_KEY}\$R5"
      ${If} $R6 == "${ENTRY_PREFIX}"
      ${AndIf} $R5 != $UninstallKey
        ReadRegDWORD $R6 HKLM $R5 HandedKeys
        IntOp $R6 $R6 + 1
        WriteRegStr HKLM $R5 "HandedKey$R6" $Field2
        WriteRegDWORD HKLM $R5 HandedKeys $R6
        ${ExitDo}
      ${EndIf}
    ${Loop}
  ${EndIf}
  Pop $R6
  Pop $R5
  Pop $R4
FunctionEnd

; The keys other installations handed over, once this one's own lines are undone.
Function ${UN}UndoHandedKeys
  Push $R1
  Push $R2
  ReadRegDWORD $R1 HKLM $UninstallKey HandedKeys
  ${For} $R2 1 $R1
    ClearErrors
    ReadRegStr $Field2 HKLM $UninstallKey "HandedKey$R2"
    ${IfNot} ${Errors}
      DeleteRegKey /ifempty HKLM $Field2
      Call ${UN}HandOverNewKey
      DeleteRegValue HKLM $UninstallKey "HandedKey$R2"
    ${EndIf}
  ${Next}
  DeleteRegValue HKLM $UninstallKey HandedKeys
  Pop $R2
  Pop $R1
FunctionEnd

; $R0 one line of the record. Sets $R3 to 1 when it is done with, to 0 when it stays
; in the record.
Function ${UN}UndoAction
  Push $R1
  StrCpy $R3 1
  StrCpy $R1 $R0 5
  ${If} $R1 != "NOTE|"
    Push $R0
    StrCpy $R1 "|"
    Call ${UN}SplitFields
    Pop $R0
    ${Select} $Field1
      ${Case} DIR
        RMDir $Field2
        ${If} ${FileExists} "$Field2\*.*"
          ${If} $RestartFiles != ""
            RMDir /REBOOTOK $Field2
            DetailPrint "The folder $Field2 goes when Windows restarts"
          ${Else}
            ${${UN}Tell} "Kept the folder $\"$Field2$\": it holds files that setup did not install."
          ${EndIf}
        ${Else}
          DetailPrint "Removed the folder $Field2"
        ${EndIf}
      ${Case} FILE
        !insertmacro RemoveLibrary DLL NOTSHARED $Field2
        Call ${UN}NoteRemoval
      ${Case} REG
        !insertmacro RemoveLibrary REGDLL NOTSHARED $Field2
        Call ${UN}NoteRemoval
      ${Case} SHARED
        Call ${UN}UndoShared
      ${Case} NEWKEY
        DeleteRegKey /ifempty HKLM $Field2
        Call ${UN}HandOverNewKey
      ${Case} VALUE
        Call ${UN}UndoValue
      ${CaseElse}
        ${${UN}Tell} "Passed over a line of the record that setup does not write: $R0"
    ${EndSelect}
  ${EndIf}
  Pop $R1
FunctionEnd

; Undoes the record of $UninstallKey, last line first, striking each line that is done
; with. The uninstaller, the log and the folders come last, and only when everything
; before them was undone: until then the record and its uninstaller stay for another
; try. Sets $UndoFailures and $RestartFiles.
Function ${UN}UndoRecord
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  StrCpy $UndoFailures ""
  StrCpy $RestartFiles ""
  ReadRegStr $R4 HKLM $UninstallKey InstallLocation
  ClearErrors
  ReadRegDWORD $R1 HKLM $UninstallKey Actions
  ${IfThen} ${Errors} ${|} StrCpy $R1 0 ${|}
  ${ForEach} $R2 $R1 1 - 1
    ClearErrors
    ReadRegStr $R0 HKLM $UninstallKey "Action$R2"
    ${IfThen} ${Errors} ${|} ${Continue} ${|}
    ${If} $UndoFailures != ""
      StrCpy $R3 $R0 4
      ${If} $R3 == "DIR|"
      ${OrIf} $R0 == "FILE|$R4\${UNINSTALLER_NAME}"
      ${OrIf} $R0 == "FILE|$R4\${LOG_NAME}"
        ${Continue}
      ${EndIf}
    ${EndIf}
    Call ${UN}UndoAction
    ${If} $R3 = 1
      DeleteRegValue HKLM $UninstallKey "Action$R2"
    ${EndIf}
  ${Next}
  ${If} $UndoFailures == ""
    Call ${UN}UndoHandedKeys
  ${EndIf}
  ${If} $RestartFiles != ""
    SetRebootFlag true
  ${EndIf}
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; Removes the entry, once its record is undone.
Function ${UN}RemoveEntry
  DeleteRegValue HKLM $UninstallKey DisplayName
  DeleteRegValue HKLM $UninstallKey UninstallString
  DeleteRegValue HKLM $UninstallKey QuietUninstallString
  DeleteRegValue HKLM $UninstallKey InstallLocation
  DeleteRegValue HKLM $UninstallKey DisplayIcon
  DeleteRegValue HKLM $UninstallKey DisplayVersion
  DeleteRegValue HKLM $UninstallKey Publisher
  DeleteRegValue HKLM $UninstallKey NoModify
  DeleteRegValue HKLM $UninstallKey NoRepair
  DeleteRegValue HKLM $UninstallKey EstimatedSize
  DeleteRegValue HKLM $UninstallKey InstallState
  DeleteRegValue HKLM $UninstallKey Actions
  DeleteRegValue HKLM $UninstallKey SaverUser
  DeleteRegValue HKLM $UninstallKey SaverPath
  DeleteRegValue HKLM $UninstallKey SaverPrevious
  DeleteRegValue HKLM $UninstallKey SaverPreviousActive
  DeleteRegKey /ifempty HKLM $UninstallKey
FunctionEnd
!macroend
