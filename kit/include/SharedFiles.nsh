; Shared files are counted in SharedDLLs, one count for each installation that uses
; them, and are never replaced by an older or equal version.

Var SharedCount ; the count before, or none
Var SharedWrite ; new, kept or replaced

; $R0 the package's copy, $R1 the installed file. The error flag is set when the
; package's copy is not known to be newer: a missing version counts as not newer.
Function CheckNewer
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  ClearErrors
  GetDLLVersion $R0 $R2 $R3
  ${IfNot} ${Errors}
    GetDLLVersion $R1 $R4 $R5
    ${IfNot} ${Errors}
      ${If} $R2 U> $R4
      ${OrIf} $R2 = $R4
      ${AndIf} $R3 U> $R5
        ClearErrors
      ${Else}
        SetErrors
      ${EndIf}
    ${Else}
      ClearErrors ; the installed one has no version at all
    ${EndIf}
  ${Else}
    SetErrors
  ${EndIf}
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
FunctionEnd

!macro DefineUndoShared UN
; $Field2 the file, $Field3 the count before, $Field4 how it was written, $Field5 the
; backup of a replaced file (there during a rollback only).
Function ${UN}UndoShared
  Push $R1
  ClearErrors
  ReadRegDWORD $R1 HKLM "${SHARED_DLLS_KEY}" $Field2
  ${IfThen} ${Errors} ${|} StrCpy $R1 0 ${|}
  IntOp $R1 $R1 - 1
  ${If} $Field4 == replaced
  ${AndIf} ${FileExists} $Field5
    Push $R2
    Push $R3
    StrCpy $R2 $Field5
    StrCpy $R3 $Field2
    System::Call 'kernel32::CopyFileW(w R2, w R3, i 0)'
    Pop $R3
    Pop $R2
  ${EndIf}
  ${If} $Field3 == none
  ${AndIf} $Field4 != new
    ; it was there without a count, which setup gave the unknown owner: drop both
    ${IfThen} $R1 <= 1 ${|} StrCpy $R1 0 ${|}
  ${EndIf}
  ${If} $R1 > 0
    WriteRegDWORD HKLM "${SHARED_DLLS_KEY}" $Field2 $R1
    DetailPrint "Kept the shared file $Field2: $R1 more use it"
  ${Else}
    DeleteRegValue HKLM "${SHARED_DLLS_KEY}" $Field2
    ${If} $Field4 == new
      Delete $Field2
      ${If} ${FileExists} $Field2
        StrCpy $UndoFailures "$UndoFailures$\r$\n$Field2"
        ${${UN}Tell} "Could not remove $\"$Field2$\": it may be in use. Remove it by hand."
      ${Else}
        DetailPrint "Removed $Field2"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $R1
FunctionEnd

; $Field2 a registered library: unregistered unless another installation still
; counts it.
Function ${UN}UndoRegistration
  Push $R1
  ClearErrors
  ReadRegDWORD $R1 HKLM "${SHARED_DLLS_KEY}" $Field2
  ${If} ${Errors}
  ${OrIf} $R1 <= 1
    ClearErrors
    UnRegDLL $Field2
    ${If} ${Errors}
      ${${UN}Tell} "Could not unregister $\"$Field2$\"."
    ${Else}
      DetailPrint "Unregistered $Field2"
    ${EndIf}
  ${EndIf}
  Pop $R1
FunctionEnd
!macroend
