; Reading the package's Setup.lst (its UTF-16 copy) and checking all of it, and every
; file it names, before anything is written. The package's files themselves were checked
; against its manifest before.

Var ListCopy     ; the UTF-16 copy of Setup.lst
Var AppExe
Var FileRecords  ; File1 to FileN of [Files]
Var Controls     ; Control1 to ControlN of [ActiveX]
Var SaverRecord  ; the number of the [Files] record that installs AppExe
Var SaverIsProgram ; 1 when the screen saver in the package is a Windows program
Var PackageVersion ; the screen saver's version: its file's own, else its record's
Var WarningCount
Var WarningText  ; the first warnings, for the message before installing

!define DLL_SELF_REGISTER "$$(DLLSelfRegister)"
!define SHARED "$$(Shared)"

; Text on the stack: a warning about the package, told now and noted in the log.
Function Warn
  Exch $R0
  Push $R1
  IntOp $WarningCount $WarningCount + 1
  ${If} $WarningCount <= 4
    StrCpy $WarningText "$WarningText$\r$\n$\r$\n$R0"
  ${EndIf}
  FileOpen $R1 "$PLUGINSDIR\warnings.txt" a
  FileSeek $R1 0 END
  FileWriteUTF16LE $R1 "NOTE|$R0$\r$\n"
  FileClose $R1
  Push "Warning: $R0"
  Call Tell
  Pop $R1
  Pop $R0
FunctionEnd
!macro Warn TEXT
  Push "${TEXT}"
  Call Warn
!macroend
!define Warn "!insertmacro Warn"

!macro StopBadList WHERE WHAT
  ${Stop} ${EXIT_BAD_PACKAGE} "The package's Setup.lst is not usable: ${WHERE}: ${WHAT}. Nothing was installed. Ask the package's author for a new copy."
!macroend
!define StopBadList "!insertmacro StopBadList"

Function ReadSetupSection
  Push $R0
  Push $R9
  ReadINIStr $Title $ListCopy Setup Title
  StrCpy $R0 $Title
  Call CheckDisplayText
  ${If} ${Errors}
    ${StopBadList} "[Setup] Title" "the title is empty or holds a control character or a backslash"
  ${EndIf}
  ReadINIStr $AppExe $ListCopy Setup AppExe
  StrCpy $R0 $AppExe
  Call CheckPlainName
  ${If} ${Errors}
    ${StopBadList} "[Setup] AppExe" "$\"$AppExe$\" is not a file name"
  ${EndIf}
  ReadINIStr $R0 $ListCopy Setup DefaultDir
  Call ResolveFolder
  ${If} ${Errors}
  ${OrIf} $R0 == ""
    ${StopBadList} "[Setup] DefaultDir" "$\"$R0$\" is not a folder this setup program knows: it starts with one of ${MACRO_NAMES}"
  ${EndIf}
  ${IfThen} $INSTDIR == "" ${|} StrCpy $INSTDIR $R9 ${|}
  Pop $R9
  Pop $R0
FunctionEnd

; $R0 section, $R1 key prefix. Sets $R9 to N when the section's keys are Prefix1 to
; PrefixN, each once; stops the program for any other key or a gap.
Function CountNumberedKeys
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  System::Alloc 131072
  Pop $R2
  StrCpy $R7 $ListCopy
  System::Call 'kernel32::GetPrivateProfileStringW(w R0, p 0, w "", p R2, i 65536, w R7)'
  StrCpy $R9 0
  StrCpy $R6 0
  StrCpy $R4 $R2
  ${Do}
    System::Call "*$R4(&w${NSIS_MAX_STRLEN} .R5)"
    ${IfThen} $R5 == "" ${|} ${ExitDo} ${|}
    StrLen $R3 $R5
    IntOp $R3 $R3 + 1
    IntOp $R3 $R3 * 2
    IntPtrOp $R4 $R4 + $R3
    StrLen $R3 $R1
    StrCpy $R7 $R5 $R3
    StrCpy $R3 $R5 "" $R3
    Push $R0
    StrCpy $R0 $R3
    Call CheckNumber
    Pop $R0
    ${If} $R7 != $R1
    ${OrIf} ${Errors}
    ${OrIf} $R3 < 1
      System::Free $R2
      ${StopBadList} "[$R0]" "$\"$R5$\" is not a key of this section, whose keys are $R11, $R12 and so on"
    ${EndIf}
    IntOp $R9 $R9 + 1
    ${IfThen} $R3 > $R6 ${|} StrCpy $R6 $R3 ${|}
  ${Loop}
  System::Free $R2
  ${If} $R9 <> $R6
    ${StopBadList} "[$R0]" "the keys run up to $R1$R6 but there are $R9 of them: each of $R11 to $R1$R6 must be there once, without gaps"
  ${EndIf}
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
FunctionEnd

; $R8 the record's number. Reads File$R8 of [Files] into $Field1 to $Field10 and
; stops the program when it is not a good record.
Function ReadFileRecord
  Push $R0
  Push $R1
  Push $R9
  ReadINIStr $R0 $ListCopy Files File$R8
  StrCpy $R1 ","
  Call SplitFields
  ${If} ${Errors}
    ${StopBadList} "[Files] File$R8" "a field in double quotes has no closing quote, or text follows its closing quote"
  ${EndIf}
  ${If} $FieldCount < 10
    ${StopBadList} "[Files] File$R8" "the record has $FieldCount fields, and a file record has at least 10"
  ${EndIf}
  ${If} $Field1 != 1
    ${StopBadList} "[Files] File$R8" "field 1, the disk, is $\"$Field1$\"; a package is disk 1"
  ${EndIf}
  StrCpy $R0 $Field3
  Call CheckPlainName
  ${If} ${Errors}
    ${StopBadList} "[Files] File$R8" "field 3, $\"$Field3$\", is not a file name"
  ${EndIf}
  StrCpy $R0 $Field4
  Call CheckPlainName
  ${If} ${Errors}
    ${StopBadList} "[Files] File$R8" "field 4, $\"$Field4$\", is not a file name"
  ${EndIf}
  StrCpy $R0 $Field5
  Call ResolveFolder
  ${If} ${Errors}
    ${StopBadList} "[Files] File$R8" "field 5, $\"$Field5$\", is not a folder this setup program knows; it knows ${MACRO_NAMES}, each optionally followed by \folder"
  ${EndIf}
  ${If} $Field6 != ""
  ${AndIf} $Field6 != "${DLL_SELF_REGISTER}"
    ${StopBadList} "[Files] File$R8" "field 6 is $\"$Field6$\", and may only be empty or ${DLL_SELF_REGISTER}"
  ${EndIf}
  ${If} $Field7 != ""
  ${AndIf} $Field7 != "${SHARED}"
    ${StopBadList} "[Files] File$R8" "field 7 is $\"$Field7$\", and may only be empty or ${SHARED}"
  ${EndIf}
  StrCpy $R0 $Field9
  Call CheckNumber
  ${If} ${Errors}
    ${StopBadList} "[Files] File$R8" "field 9, the size, is $\"$Field9$\" and not a number"
  ${EndIf}
  Pop $R9
  Pop $R1
  Pop $R0
FunctionEnd

; After ReadFileRecord: sets $R0 to the file to copy (the package's, or its expanded
; copy) and the error flag when the record asks for a shared file.
Function FileRecordSource
  Push $R1
  StrCpy $R0 "$PLUGINSDIR\File$R8"
  ${IfNot} ${FileExists} $R0
    StrCpy $R0 "$EXEDIR\$Field3"
  ${EndIf}
  StrCpy $R1 $Field5 21
  ClearErrors
  ${If} $Field7 == "${SHARED}"
  ${OrIf} $R1 == "$$(WinSysPathSysFile)"
    SetErrors
  ${EndIf}
  Pop $R1
FunctionEnd

; $R8 the record's number: the file is in the package, expanded when it is in the
; COMPRESS.EXE format, and named in a warning when it is not what its name says.
Function CheckFileRecord
  Push $R0
  Push $R1
  Call ReadFileRecord
  StrCpy $R0 "$EXEDIR\$Field3"
  ${IfNot} ${FileExists} $R0
    ${StopDamaged} "it lacks $\"$Field3$\", which Setup.lst lists in [Files] File$R8."
  ${EndIf}
  Call InspectFile
  ${If} $FileKind == szdd
    StrCpy $R1 "$PLUGINSDIR\File$R8"
    Call ExpandFile
    ${If} ${Errors}
      ${Stop} ${EXIT_BAD_PACKAGE} "$\"$Field3$\" in the package is in the COMPRESS.EXE format, but Windows cannot expand it. Nothing was installed. Ask the package's author for a new copy."
    ${EndIf}
    StrCpy $R0 $R1
    Call InspectFile
  ${EndIf}
  StrCpy $R0 $Field4
  Call IsProgramName
  ${If} ${Errors}
  ${AndIf} $FileKind == other
    ${Warn} "$\"$Field4$\" ([Files] File$R8) is not a Windows program: $\"$Field3$\" in the package holds something else, such as a text stand-in. It is installed as it is, but it will not run and is not registered."
  ${EndIf}
  ${If} $Field4 == $AppExe
    StrCpy $SaverRecord $R8
    StrCpy $SaverIsProgram 0
    ${If} $FileKind == program
    ${OrIf} $FileKind == program-foreign
      StrCpy $SaverIsProgram 1
    ${EndIf}
    Push $R2
    Call FileRecordSource
    Call FileVersion
    StrCpy $PackageVersion $R2
    Pop $R2
    ${IfThen} $PackageVersion == "" ${|} StrCpy $PackageVersion $Field10 ${|}
  ${EndIf}
  Pop $R1
  Pop $R0
FunctionEnd

; $R8 the number of a [ActiveX] entry: sets $R0 to the content file it names, and stops
; the program when it is not a file of the package's support folder.
Function ReadControl
  Push $R1
  ReadINIStr $R0 $ListCopy ActiveX Control$R8
  Call CheckPlainName
  ${If} ${Errors}
    ${StopBadList} "[ActiveX] Control$R8" "$\"$R0$\" is not a file name"
  ${EndIf}
  ${IfNot} ${FileExists} "$EXEDIR\support\$R0"
    ${StopDamaged} "it lacks support\$R0, which Setup.lst names in [ActiveX] Control$R8 for registration."
  ${EndIf}
  Pop $R1
FunctionEnd

Function CheckControl
  Push $R0
  Call ReadControl
  Push $R0
  StrCpy $R0 "$EXEDIR\support\$R0"
  Call InspectFile
  Pop $R0
  ${If} $FileKind == other
    ${Warn} "$\"$R0$\" ([ActiveX] Control$R8) is not a Windows library: it is installed as it is, but it is not registered."
  ${EndIf}
  Pop $R0
FunctionEnd

; The whole package, before anything is written.
Function CheckPackage
  Push $R0
  Push $R1
  Push $R8
  Push $R9
  StrCpy $R0 Files
  StrCpy $R1 File
  Call CountNumberedKeys
  StrCpy $FileRecords $R9
  StrCpy $R0 ActiveX
  StrCpy $R1 Control
  Call CountNumberedKeys
  StrCpy $Controls $R9
  StrCpy $SaverRecord 0
  ${For} $R8 1 $FileRecords
    Call CheckFileRecord
  ${Next}
  ${If} $SaverRecord = 0
    ${StopBadList} "[Setup] AppExe" "$\"$AppExe$\" is not installed by any record of [Files]"
  ${EndIf}
  ${For} $R8 1 $Controls
    Call CheckControl
  ${Next}
  Call CheckDependencyCatalogue
  Pop $R9
  Pop $R8
  Pop $R1
  Pop $R0
FunctionEnd
