; The action log: one line for every change the setup program makes, written as it
; makes it, in Install.log in the install folder (UTF-16 text). The same lines drive
; the rollback of a failed installation and the uninstaller: each is undone, last
; first, and nothing that is not in the log is ever removed.
;   DIR|folder                   a folder it created (removed only when empty)
;   FILE|file                    a file it wrote
;   SHARED|file|count|written    a shared file; count is the SharedDLLs count before
;                                (none when there was none); written is new, kept
;                                (a newer or equal one was there) or replaced|backup
;   REG|file                     a library it registered
;   KEY|subkey                   its Add/Remove Programs entry under HKLM
;   NEWKEY|subkey                a key under HKLM that was not there (removed when empty)
;   SAVER|ours|old|active        it made ours the current screen saver; old and active
;                                are the values before (none: there was none)
;   VALUE|key|name|kind|before   a value under HKLM it wrote (ScreenSaverHost.nsh)
;   NOTE|text                    a warning or a failure, for the reader only

!define LOG_NAME "Install.log"
!define UNINSTALLER_NAME "Uninstall.exe"
!define SHARED_DLLS_KEY "Software\Microsoft\Windows\CurrentVersion\SharedDLLs"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define DESKTOP_KEY "Control Panel\Desktop"

Var LogHandle
Var PendingLog ; the lines of the folders made before the log could be opened
Var UndoFailures ; what could not be undone, one line each

!macro LogAction LINE
  Push "${LINE}"
  Call LogAction
!macroend
!define LogAction "!insertmacro LogAction"

Function LogAction
  Exch $R0
  ${If} $LogHandle == ""
    StrCpy $PendingLog "$PendingLog$R0$\r$\n"
  ${Else}
    FileWriteUTF16LE $LogHandle "$R0$\r$\n"
  ${EndIf}
  Pop $R0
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
  FileClose $LogHandle
  StrCpy $LogHandle ""
FunctionEnd

; Opens the closed log again to add to it.
Function ReopenLog
  ClearErrors
  FileOpen $LogHandle "$INSTDIR\${LOG_NAME}" a
  FileSeek $LogHandle 0 END
FunctionEnd

!macro DefineUndo UN
; Undoes every action of the log $R0, last first, and removes the log. Sets
; $UndoFailures to the entries it could not undo; the error flag is set when the
; log cannot be read (then nothing is undone).
Function ${UN}UndoLog
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R3 $R0
  StrCpy $UndoFailures ""
  ClearErrors
  FileOpen $R1 $R3 r
  ${IfNot} ${Errors}
    IntFmt $R2 "%c" 0xFEFF
    Push "" ; below the last line
    ${Do}
      ClearErrors
      FileReadUTF16LE $R1 $R0
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      ${TrimNewLines} $R0 $R0
      StrCpy $R4 $R0 1
      ${If} $R4 S== $R2
        StrCpy $R0 $R0 "" 1
      ${EndIf}
      ${IfThen} $R0 != "" ${|} Push $R0 ${|}
    ${Loop}
    FileClose $R1
    Delete $R3
    ${Do}
      Pop $R0
      ${IfThen} $R0 == "" ${|} ${ExitDo} ${|}
      Call ${UN}UndoAction
    ${Loop}
    ClearErrors
  ${Else}
    SetErrors
  ${EndIf}
  StrCpy $R0 $R3
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; $R0 one line of the log.
Function ${UN}UndoAction
  Push $R1
  Push $R0
  StrCpy $R1 "|"
  Call ${UN}SplitFields
  Pop $R0
  ${Select} $Field1
    ${Case} DIR
      ClearErrors
      RMDir $Field2
      ${If} ${FileExists} "$Field2\*.*"
        ${${UN}Tell} "Kept the folder $\"$Field2$\": it holds files that setup did not install."
      ${Else}
        DetailPrint "Removed the folder $Field2"
      ${EndIf}
    ${Case} FILE
      Delete $Field2
      ${If} ${FileExists} $Field2
        StrCpy $UndoFailures "$UndoFailures$\r$\n$Field2"
        ${${UN}Tell} "Could not remove $\"$Field2$\": it may be in use. Remove it by hand."
      ${Else}
        DetailPrint "Removed $Field2"
      ${EndIf}
    ${Case} SHARED
      Call ${UN}UndoShared
    ${Case} REG
      Call ${UN}UndoRegistration
    ${Case} KEY
      StrCpy $R1 $R0 "" 4
      DeleteRegKey HKLM $R1
    ${Case} NEWKEY
      DeleteRegKey /ifempty HKLM $Field2
    ${Case} SAVER
      Call ${UN}RestoreScreenSaver
    ${Case} VALUE
      Call ${UN}UndoValue
  ${EndSelect}
  Pop $R1
FunctionEnd
!macroend
