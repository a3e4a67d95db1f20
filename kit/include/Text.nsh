; Splitting records into fields and checking the names that come from the package.

Var FieldCount
Var Field1
Var Field2
Var Field3
Var Field4
Var Field5
Var Field6
Var Field7
Var Field8
Var Field9
Var Field10
; Characters that no file name may hold: the control characters and \/:*?"<>|.
Var ForbiddenInName

!macro DefineText UN
; $R0 record, $R1 delimiter. Sets $FieldCount and $Field1 to $Field10 (further fields
; are counted only). A field that starts with a double quote runs to the next one and
; may hold the delimiter; the quotes are not part of it. Blanks around an unquoted
; field are dropped. The error flag is set for a quote that is not closed and for text
; after a closing quote.
Function ${UN}SplitFields
  Push $R2 ; position
  Push $R3 ; length
  Push $R4 ; character
  Push $R5 ; field
  Push $R6 ; 1 when the record is malformed
  StrCpy $FieldCount 0
  StrCpy $R6 0
  StrLen $R3 $R0
  StrCpy $R2 0
  ClearErrors
  ${Do}
    Call ${UN}SkipBlanks
    StrCpy $R4 $R0 1 $R2
    StrCpy $R5 ""
    ${If} $R4 == '"'
      IntOp $R2 $R2 + 1
      ${Do}
        ${If} $R2 >= $R3
          StrCpy $R6 1
          ${ExitDo}
        ${EndIf}
        StrCpy $R4 $R0 1 $R2
        IntOp $R2 $R2 + 1
        ${IfThen} $R4 == '"' ${|} ${ExitDo} ${|}
        StrCpy $R5 "$R5$R4"
      ${Loop}
      Call ${UN}SkipBlanks
      StrCpy $R4 $R0 1 $R2
      ${If} $R2 < $R3
      ${AndIf} $R4 != $R1
        StrCpy $R6 1
      ${EndIf}
    ${Else}
      ${Do}
        ${IfThen} $R2 >= $R3 ${|} ${ExitDo} ${|}
        StrCpy $R4 $R0 1 $R2
        ${IfThen} $R4 == $R1 ${|} ${ExitDo} ${|}
        StrCpy $R5 "$R5$R4"
        IntOp $R2 $R2 + 1
      ${Loop}
      Call ${UN}TrimTrailingBlanks
    ${EndIf}
    IntOp $FieldCount $FieldCount + 1
    Call ${UN}StoreField
    ${IfThen} $R6 = 1 ${|} ${ExitDo} ${|}
    ${IfThen} $R2 >= $R3 ${|} ${ExitDo} ${|}
    IntOp $R2 $R2 + 1 ; past the delimiter
    ${If} $R2 >= $R3 ; a delimiter at the end leaves one empty field
      StrCpy $R5 ""
      IntOp $FieldCount $FieldCount + 1
      Call ${UN}StoreField
      ${ExitDo}
    ${EndIf}
  ${Loop}
  ClearErrors
  ${IfThen} $R6 = 1 ${|} SetErrors ${|}
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
FunctionEnd

Function ${UN}SkipBlanks
  ${Do}
    StrCpy $R4 $R0 1 $R2
    ${If} $R4 != " "
    ${AndIf} $R4 != "$\t"
      ${ExitDo}
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
FunctionEnd

Function ${UN}TrimTrailingBlanks
  ${Do}
    StrCpy $R4 $R5 1 -1
    ${If} $R4 != " "
    ${AndIf} $R4 != "$\t"
      ${ExitDo}
    ${EndIf}
    StrCpy $R5 $R5 -1
  ${Loop}
FunctionEnd

Function ${UN}StoreField
  ${Select} $FieldCount
    ${Case} 1
      StrCpy $Field1 $R5
    ${Case} 2
      StrCpy $Field2 $R5
    ${Case} 3
      StrCpy $Field3 $R5
    ${Case} 4
      StrCpy $Field4 $R5
    ${Case} 5
      StrCpy $Field5 $R5
    ${Case} 6
      StrCpy $Field6 $R5
    ${Case} 7
      StrCpy $Field7 $R5
    ${Case} 8
      StrCpy $Field8 $R5
    ${Case} 9
      StrCpy $Field9 $R5
    ${Case} 10
      StrCpy $Field10 $R5
  ${EndSelect}
FunctionEnd

Function ${UN}MakeForbiddenInName
  Push $R0
  Push $R1
  StrCpy $ForbiddenInName '\/:*?"<>|'
  ${For} $R0 1 31
    IntFmt $R1 "%c" $R0
    StrCpy $ForbiddenInName "$ForbiddenInName$R1"
  ${Next}
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro DefineText ""
!insertmacro DefineText "un."

; $R0: a name. The error flag is set unless it is a plain Windows file name: not empty,
; no folder, none of \/:*?"<>| nor control characters, not "." or "..", no trailing
; blank or dot.
Function CheckPlainName
  Push $R1
  Push $R2
  ClearErrors
  StrCpy $R2 $ForbiddenInName
  System::Call 'shlwapi::StrPBrkW(w R0, w R2) p .R1'
  ${If} $R1 P<> 0
  ${OrIf} $R0 == ""
  ${OrIf} $R0 == "."
  ${OrIf} $R0 == ".."
    SetErrors
  ${Else}
    StrCpy $R1 $R0 1 -1
    ${If} $R1 == " "
    ${OrIf} $R1 == "."
      SetErrors
    ${EndIf}
  ${EndIf}
  Pop $R2
  Pop $R1
FunctionEnd

; $R0: a text shown or used as a key name (the title). The error flag is set when it is
; empty or holds a control character or a backslash.
Function CheckDisplayText
  Push $R1
  Push $R2
  ClearErrors
  StrCpy $R2 $ForbiddenInName "" 9 ; the control characters only
  StrCpy $R2 "\$R2"
  System::Call 'shlwapi::StrPBrkW(w R0, w R2) p .R1'
  ${If} $R1 P<> 0
  ${OrIf} $R0 == ""
    SetErrors
  ${EndIf}
  Pop $R2
  Pop $R1
FunctionEnd

; $R0: a text. The error flag is set unless it is a whole number of decimal digits
; without a sign or leading zero.
Function CheckNumber
  Push $R1
  ClearErrors
  IntOp $R1 $R0 + 0
  ${If} "$R1" S!= "$R0"
  ${OrIf} $R1 < 0
    SetErrors
  ${EndIf}
  Pop $R1
FunctionEnd
