; What the screen saver's host needs of its installation: the record of the install
; folder, by which the host (name.scr in the system folder) finds its settings file
; there, and the newest document mode of Windows' HTML engine for it. Both are values
; under HKLM, logged with what they held before, so that undoing gives that back:
;   VALUE|key|name|sz or dword|value before (none: there was none)

!define HOST_RECORD_KEY "Software\Glimvane\Screen Savers"
!define BROWSER_EMULATION_KEY "Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION"
!define NEWEST_DOCUMENT_MODE 11001 ; Internet Explorer 11's standards mode, whatever a page's doctype

; $R0 a key under HKLM. Logs NEWKEY for it and for each of its parents that is not
; there, outermost first, so that undoing removes them again when they are empty.
Function NoteNewKeys
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R2 0
  ${Do}
    IntOp $R2 $R2 + 1
    StrCpy $R3 $R0 1 $R2
    ${If} $R3 == "\"
    ${OrIf} $R3 == ""
      StrCpy $R1 $R0 $R2
      System::Call 'advapi32::RegOpenKeyExW(p 0x80000002, w R1, i 0, i 0x20019, *p .R4) i .R1' ; HKLM, KEY_READ
      ${If} $R1 = 0
        System::Call 'advapi32::RegCloseKey(p R4)'
      ${Else}
        StrCpy $R1 $R0 $R2
        ${LogAction} "NEWKEY|$R1"
      ${EndIf}
    ${EndIf}
  ${LoopUntil} $R3 == ""
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; $R0 a key under HKLM, $R1 a value's name, $R2 its value, $R3 its kind (sz or dword).
; Rolls back when it cannot be written.
Function WriteLoggedValue
  Push $R4
  Call NoteNewKeys
  ClearErrors
  ${If} $R3 == dword
    ReadRegDWORD $R4 HKLM $R0 $R1
  ${Else}
    ReadRegStr $R4 HKLM $R0 $R1
  ${EndIf}
  ${IfThen} ${Errors} ${|} StrCpy $R4 none ${|}
  ${LogAction} "VALUE|$R0|$R1|$R3|$R4"
  ClearErrors
  ${If} $R3 == dword
    WriteRegDWORD HKLM $R0 $R1 $R2
  ${Else}
    WriteRegStr HKLM $R0 $R1 $R2
  ${EndIf}
  ${If} ${Errors}
    Push "The registry value $\"$R1$\" of HKLM\$R0 could not be written."
    Call RollBack
  ${EndIf}
  Pop $R4
FunctionEnd

Function RecordScreenSaverHost
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  StrCpy $R0 "${HOST_RECORD_KEY}"
  StrCpy $R1 $AppExe
  StrCpy $R2 $INSTDIR
  StrCpy $R3 sz
  Call WriteLoggedValue
  DetailPrint "$AppExe finds its settings in $INSTDIR"
  StrCpy $R0 "${BROWSER_EMULATION_KEY}"
  StrCpy $R2 ${NEWEST_DOCUMENT_MODE}
  StrCpy $R3 dword
  Call WriteLoggedValue
  DetailPrint "$AppExe shows its pages in the newest document mode"
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

!macro DefineUndoValue UN
; $Field2 the key, $Field3 the value's name, $Field4 its kind, $Field5 the value before.
Function ${UN}UndoValue
  ${If} $Field5 == none
    DeleteRegValue HKLM $Field2 $Field3
  ${ElseIf} $Field4 == dword
    WriteRegDWORD HKLM $Field2 $Field3 $Field5
  ${Else}
    WriteRegStr HKLM $Field2 $Field3 $Field5
  ${EndIf}
FunctionEnd
!macroend
