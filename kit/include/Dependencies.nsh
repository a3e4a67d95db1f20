; The package's dependencies folder: dependencies.txt lists, in the order the author
; ticked them, the technologies the screen saver needs, one record a line
; (name, version, description, file), each file an installer beside it. Setup checks
; the catalogue with the rest of the package, installs nothing from it itself, and
; after the installation offers to run each installer in catalogue order: it asks
; for each one, and in silent mode runs them only when /DEPENDENCIES asks for it.

Var DependencyCount
Var RunDependencies   ; 1 when /DEPENDENCIES was given
Var DependencyFailed  ; 1 when an installer reported a failure

!define CATALOGUE_COPY "$PLUGINSDIR\dependencies.txt"

; Reads line $R8 of the catalogue copy's lines, already open as $R7, into the fields;
; the error flag is set at the end of the file. Blank lines are passed over.
Function ReadDependency
  Push $R0
  Push $R1
  Push $R9
  ${Do}
    ClearErrors
    FileReadUTF16LE $R7 $R0
    ${If} ${Errors}
      SetErrors ; for the caller: the test above cleared it
      ${ExitDo}
    ${EndIf}
    IntOp $R8 $R8 + 1
    ${TrimNewLines} $R0 $R0
    IntFmt $R1 "%c" 0xFEFF ; the byte order mark
    StrCpy $R9 $R0 1
    ${IfThen} $R9 S== $R1 ${|} StrCpy $R0 $R0 "" 1 ${|}
    ${If} $R0 != ""
      StrCpy $R1 ","
      Call SplitFields
      ${If} ${Errors}
      ${OrIf} $FieldCount <> 4
        ${Stop} ${EXIT_BAD_PACKAGE} "dependencies\dependencies.txt, line $R8: a record has four fields (name, version, description, file), separated by commas. Nothing was installed. Ask the package's author for a new copy."
      ${EndIf}
      StrCpy $R0 $Field4
      Call CheckPlainName
      ${If} ${Errors}
        ${Stop} ${EXIT_BAD_PACKAGE} "dependencies\dependencies.txt, line $R8: $\"$Field4$\" is not a file name. Nothing was installed. Ask the package's author for a new copy."
      ${EndIf}
      ClearErrors
      ${ExitDo}
    ${EndIf}
  ${Loop}
  Pop $R9
  Pop $R1
  Pop $R0
FunctionEnd

Function CheckDependencyCatalogue
  Push $R0
  Push $R1
  Push $R7
  Push $R8
  Push $R9
  StrCpy $DependencyCount 0
  ${If} ${FileExists} "$EXEDIR\dependencies\dependencies.txt"
    StrCpy $R0 "$EXEDIR\dependencies\dependencies.txt"
    StrCpy $R1 "${CATALOGUE_COPY}"
    Push $R2
    StrCpy $R2 $CodePage
    Call DecodeToUtf16
    Pop $R2
    ${If} $R9 != ""
      ${Stop} ${EXIT_BAD_PACKAGE} "The package's dependencies\dependencies.txt $R9. Nothing was installed. Ask the package's author for a new copy."
    ${EndIf}
    FileOpen $R7 "${CATALOGUE_COPY}" r
    StrCpy $R8 0
    ${Do}
      Call ReadDependency
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      ${IfNot} ${FileExists} "$EXEDIR\dependencies\$Field4"
        FileClose $R7
        ${StopDamaged} "it lacks dependencies\$Field4, the installer of $\"$Field1$\" in dependencies\dependencies.txt."
      ${EndIf}
      IntOp $DependencyCount $DependencyCount + 1
    ${Loop}
    FileClose $R7
  ${EndIf}
  Pop $R9
  Pop $R8
  Pop $R7
  Pop $R1
  Pop $R0
FunctionEnd

; The fields hold one record: asks (or, silent, follows /DEPENDENCIES) and runs its
; installer, waiting for it. A file that is neither a program nor a Windows Installer
; package is not run.
Function OfferDependency
  Push $R0
  Push $R1
  StrCpy $R0 "$EXEDIR\dependencies\$Field4"
  Call InspectFile
  ${GetFileExt} $Field4 $R1
  ${If} $R1 == msi
    StrCpy $R1 '"$SYSDIR\msiexec.exe" /i "$R0"'
    ${If} ${Silent}
      StrCpy $R1 "$R1 /qn"
    ${EndIf}
  ${ElseIf} $FileKind == program
  ${OrIf} $FileKind == program-foreign
    StrCpy $R1 '"$R0"'
  ${Else}
    StrCpy $R1 ""
    ${Tell} "$\"$Field1$\" was not run: dependencies\$Field4 is not a program. Open it from the package to see what it holds."
    ${LogAction} "NOTE|$Field1: not run, $Field4 is not a program"
  ${EndIf}
  ${If} $R1 != ""
    ${If} ${Silent}
      ${If} $RunDependencies != 1
        StrCpy $R1 ""
      ${EndIf}
    ${Else}
      Push $R0
      ${Ask} ${BOX_YESNO}|${BOX_QUESTION} "$Title uses $\"$Field1$\" ($Field2): $Field3.$\r$\n$\r$\nRun its installer, $Field4, now?" ${ANSWER_NO} $R0
      ${IfThen} $R0 != ${ANSWER_YES} ${|} StrCpy $R1 "" ${|}
      Pop $R0
    ${EndIf}
    ${If} $R1 == ""
      ${Tell} "$\"$Field1$\" was not run; its installer is dependencies\$Field4 in the package."
      ${LogAction} "NOTE|$Field1: not run"
    ${Else}
      DetailPrint "Running the installer of $\"$Field1$\": $Field4"
      StrCpy $R0 "none"
      ClearErrors
      ExecWait $R1 $R0
      ${If} ${Errors}
      ${OrIf} $R0 <> 0
        StrCpy $DependencyFailed 1
        ${Tell} "The installer of $\"$Field1$\", $Field4, failed (exit code $R0)."
        ${LogAction} "NOTE|$Field1: $Field4 failed, exit code $R0"
        ${Ask} ${BOX_OK}|${BOX_WARNING} "The installer of $\"$Field1$\" ($Field4) failed (exit code $R0): $Title may not work until $\"$Field1$\" is installed. Run dependencies\$Field4 of the package again, or ask the package's author." ${ANSWER_OK} $R0
      ${Else}
        ${LogAction} "NOTE|$Field1: $Field4 ran"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $R1
  Pop $R0
FunctionEnd

Function OfferDependencies
  Push $R7
  Push $R8
  ${If} $DependencyCount > 0
    FileOpen $R7 "${CATALOGUE_COPY}" r
    StrCpy $R8 0
    ${Do}
      Call ReadDependency
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      Call OfferDependency
    ${Loop}
    FileClose $R7
  ${EndIf}
  Pop $R8
  Pop $R7
FunctionEnd
