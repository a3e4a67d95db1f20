; The folder macros of Setup.lst and the folders that the setup program creates.

!define MACRO_NAMES "$$(WinSysPath), $$(WinSysPathSysFile), $$(WinPath), $$(AppPath), $$(ProgramFiles), $$(CommonFiles), $$(CommonFilesSys), $$(Font)"

; $R0 a folder field of Setup.lst: a macro, optionally followed by \ and a relative
; path of plain names. Sets $R9 to the folder, or to "" with the error flag set.
; $(WinSysPath) is $SYSDIR, the system folder of this program's own bitness: for the
; 64-bit setup program that is System32 itself, the folder where 64-bit Windows looks
; for screen savers.
Function ResolveFolder
  Push $R0
  Push $R1
  Push $R2
  StrCpy $R9 ""
  StrCpy $R2 ""
  StrCpy $R1 $R0 2
  ${If} $R1 == "$$("
    StrCpy $R1 2
    ${Do}
      StrCpy $R2 $R0 1 $R1
      ${IfThen} $R2 == "" ${|} ${ExitDo} ${|}
      ${IfThen} $R2 == ")" ${|} ${ExitDo} ${|}
      IntOp $R1 $R1 + 1
    ${Loop}
    ${If} $R2 == ")"
      IntOp $R2 $R1 - 2
      StrCpy $R2 $R0 $R2 2 ; the macro's name
      IntOp $R1 $R1 + 1
      StrCpy $R0 $R0 "" $R1 ; what follows the macro
    ${EndIf}
  ${EndIf}
  ${Select} $R2
    ${Case2} WinSysPath WinSysPathSysFile
      StrCpy $R9 $SYSDIR
    ${Case} WinPath
      StrCpy $R9 $WINDIR
    ${Case} AppPath
      StrCpy $R9 $INSTDIR
    ${Case} ProgramFiles
      StrCpy $R9 $PROGRAMFILES
    ${Case} CommonFiles
      StrCpy $R9 $COMMONFILES
    ${Case} CommonFilesSys
      StrCpy $R9 "$COMMONFILES\System"
    ${Case} Font
      StrCpy $R9 $FONTS
  ${EndSelect}
  ClearErrors
  ${If} $R9 == ""
    SetErrors
  ${ElseIf} $R0 != ""
    Call CheckSubPath
    ${If} ${Errors}
      StrCpy $R9 ""
      SetErrors ; again: the test cleared it
    ${Else}
      StrCpy $R9 "$R9$R0"
    ${EndIf}
  ${EndIf}
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; $R0 "\a\b": the error flag is set unless each part is a plain name.
Function CheckSubPath
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  StrCpy $R1 $R0
  StrCpy $R2 $R1 1
  ${If} $R2 != "\"
    SetErrors
  ${Else}
    StrCpy $R3 1
    StrCpy $R0 ""
    ${Do}
      StrCpy $R2 $R1 1 $R3
      ${If} $R2 == "\"
      ${OrIf} $R2 == ""
        Call CheckPlainName
        ${If} ${Errors}
          SetErrors
          ${ExitDo}
        ${EndIf}
        ${IfThen} $R2 == "" ${|} ${ExitDo} ${|}
        StrCpy $R0 ""
      ${Else}
        StrCpy $R0 "$R0$R2"
      ${EndIf}
      IntOp $R3 $R3 + 1
    ${Loop}
  ${EndIf}
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

; $R0 a folder. Creates it and every missing parent, and logs each folder it creates,
; outermost first, so that the undo removes them innermost first. The error flag is
; set when one cannot be created.
Function MakeFolders
  Push $R0
  Push $R1
  Push "|" ; the end of the folders to create
  ${DoUntil} ${FileExists} "$R0\*.*"
    Push $R0
    ${GetParent} $R0 $R1
    ${IfThen} $R1 == $R0 ${|} ${ExitDo} ${|}
    ${IfThen} $R1 == "" ${|} ${ExitDo} ${|}
    StrCpy $R0 $R1
  ${Loop}
  StrCpy $R1 0 ; 1 once a folder could not be made
  ${Do}
    Pop $R0
    ${IfThen} $R0 == "|" ${|} ${ExitDo} ${|}
    ${If} $R1 = 0
      CreateDirectory $R0
      ${If} ${FileExists} "$R0\*.*"
        ${LogAction} "DIR|$R0"
      ${Else}
        StrCpy $R1 1
      ${EndIf}
    ${EndIf}
  ${Loop}
  ClearErrors
  ${IfThen} $R1 = 1 ${|} SetErrors ${|}
  Pop $R1
  Pop $R0
FunctionEnd
