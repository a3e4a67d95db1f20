; How the setup program and its uninstaller tell what happens: the details list, a
; message box unless silent, and in silent mode the standard error stream (UTF-8),
; so that a caller that starts it with /S can read why it stopped. The exit code
; says the same in a number.

; Exit codes of the setup program; 1 and 2 are NSIS's own (cancelled, aborted).
!define EXIT_INSTALLED 0         ; installed; warnings, if any, are in the log
!define EXIT_BAD_PACKAGE 3       ; Setup.lst or the dependency catalogue is not usable; nothing written
!define EXIT_MISSING_FILE 4      ; a file that Setup.lst or the catalogue names is not in the package; nothing written
!define EXIT_WRITE_FAILED 5      ; writing failed; what was written is rolled back
!define EXIT_NOT_REGISTERED 6    ; installed, but a file could not be registered
!define EXIT_CONFLICT 7          ; already installed, or a target belongs to something else; nothing written
!define EXIT_DEPENDENCY_FAILED 8 ; installed, but a dependency's installer reported a failure
; Exit codes of the uninstaller.
!define EXIT_NO_LOG 3            ; the action log is missing or unreadable; nothing removed
!define EXIT_NOT_REMOVED 9       ; removed, except the entries named in the messages

!macro DefineReport UN
; Text on the stack: the details list, and standard error when silent.
Function ${UN}Tell
  Exch $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  DetailPrint "$R0"
  ${If} ${Silent}
    System::Call 'kernel32::GetStdHandle(i -12) p .R1'
    ${If} $R1 P<> 0
    ${AndIf} $R1 P<> -1
      StrCpy $R0 "$R0$\n"
      System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R0, i -1, p 0, i 0, p 0, p 0) i .R2'
      System::Alloc $R2
      Pop $R3
      System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R0, i -1, p R3, i R2, p 0, p 0) i .R2'
      IntOp $R2 $R2 - 1
      System::Call 'kernel32::WriteFile(p R1, p R3, i R2, *i .R4, p 0)'
      System::Free $R3
    ${EndIf}
  ${EndIf}
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; Stack: exit code on top, then the text. Tells, shows the message, and ends the
; program with the code.
Function ${UN}Stop
  Exch $R1
  Exch
  Exch $R0
  Push $R0
  Call ${UN}Tell
  MessageBox MB_ICONSTOP|MB_OK "$R0" /SD IDOK
  SetErrorLevel $R1
  Quit
FunctionEnd
!macroend
!insertmacro DefineReport ""
!insertmacro DefineReport "un."

!macro Stop CODE TEXT
  Push "${TEXT}"
  Push ${CODE}
  Call Stop
!macroend
!define Stop "!insertmacro Stop"

!macro Tell TEXT
  Push "${TEXT}"
  Call Tell
!macroend
!define Tell "!insertmacro Tell"

!macro un.Tell TEXT
  Push "${TEXT}"
  Call un.Tell
!macroend
!define un.Tell "!insertmacro un.Tell"
