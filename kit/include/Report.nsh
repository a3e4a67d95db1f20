; How the setup program and its uninstaller tell what happens: the details list, a
; message box unless silent, and in silent mode the standard error stream (UTF-8),
; so that a caller that starts it with /S can read why it stopped. The exit code
; says the same in a number.

; Exit codes of the setup program; 2 is NSIS's own (aborted).
!define EXIT_INSTALLED 0         ; installed; warnings, if any, are in the log
!define EXIT_CANCELLED 1         ; cancelled by the user: nothing installed
!define EXIT_BAD_PACKAGE 3       ; Setup.lst or the dependency catalogue is not usable; nothing written
!define EXIT_DAMAGED_PACKAGE 4   ; a file of the package is missing, changed or cut short; nothing written
!define EXIT_WRITE_FAILED 5      ; writing failed; what was written is rolled back
!define EXIT_NOT_REGISTERED 6    ; installed, but a file could not be registered
!define EXIT_CONFLICT 7          ; a target belongs to something else, or an older version was refused; nothing written
!define EXIT_DEPENDENCY_FAILED 8 ; installed, but a dependency's installer reported a failure
; Exit codes of the uninstaller.
!define EXIT_NO_RECORD 3         ; no installation is recorded for its folder; nothing removed
!define EXIT_NOT_REMOVED 9       ; removed, except the entries named, which stay recorded for another try
; Both: done, but files in use are replaced or removed when Windows restarts (Windows'
; own ERROR_SUCCESS_REBOOT_REQUIRED).
!define EXIT_RESTART_NEEDED 3010

; Message box buttons, icons and answers.
!define BOX_OK 0x0
!define BOX_OKCANCEL 0x1
!define BOX_YESNO 0x4
!define BOX_YESNOCANCEL 0x3
!define BOX_SECOND_DEFAULT 0x100
!define BOX_STOP 0x10
!define BOX_QUESTION 0x20
!define BOX_WARNING 0x30
!define ANSWER_OK 1
!define ANSWER_CANCEL 2
!define ANSWER_YES 6
!define ANSWER_NO 7

Var Title     ; the screen saver's name, [Setup] Title; every box is captioned with it
Var InSection ; 1 once the installation (or removal) itself runs, with its window up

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

; Stack: the answer when silent on top, then the box's buttons and icon, then the text.
; Shows the box, captioned with the title, and leaves the answer on the stack. The
; system's own box, since NSIS's takes its caption before the title is read.
Function ${UN}Ask
  Exch $R2 ; silent answer
  Exch
  Exch $R1 ; style
  Exch 2
  Exch $R0 ; text
  Push $R3
  ${If} ${Silent}
    StrCpy $R3 $R2
  ${Else}
    !if "${UN}" == ""
      StrCpy $R3 "$Title Setup"
    !else
      StrCpy $R3 "$Title Uninstall"
    !endif
    ${If} $Title == ""
      StrCpy $R3 "Glimforge setup"
    ${EndIf}
    IntOp $R1 $R1 | 0x10000 ; MB_SETFOREGROUND
    System::Call 'user32::MessageBoxW(p $HWNDPARENT, w R0, w R3, i R1) i .R3'
  ${EndIf}
  StrCpy $R0 $R3
  Pop $R3
  Exch 2
  Pop $R1
  Pop $R2
  Exch $R0
FunctionEnd

; Stack: exit code on top, then the text. Tells, shows the message and ends with the
; code: at once before the window is up; during the installation by aborting it, so
; that its details stay on the screen.
Function ${UN}Stop
  Exch $R1
  Exch
  Exch $R0
  Push $R0
  Call ${UN}Tell
  Push $R0
  Push ${BOX_OK}|${BOX_STOP}
  Push ${ANSWER_OK}
  Call ${UN}Ask
  Pop $R0
  SetErrorLevel $R1
  ${If} $InSection = 1
    SetAutoClose false
    Abort
  ${EndIf}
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

!macro un.Stop CODE TEXT
  Push "${TEXT}"
  Push ${CODE}
  Call un.Stop
!macroend
!define un.Stop "!insertmacro un.Stop"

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

; ${Ask} STYLE "text" SILENT_ANSWER $var
!macro Ask STYLE TEXT SILENT OUT
  Push "${TEXT}"
  Push ${STYLE}
  Push ${SILENT}
  Call Ask
  Pop ${OUT}
!macroend
!define Ask "!insertmacro Ask"

!macro un.Ask STYLE TEXT SILENT OUT
  Push "${TEXT}"
  Push ${STYLE}
  Push ${SILENT}
  Call un.Ask
  Pop ${OUT}
!macroend
!define un.Ask "!insertmacro un.Ask"
