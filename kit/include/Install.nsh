; The installation itself: the targets are checked, then every file is written and
; logged; a failure while writing rolls back what the log holds.

Var RegistrationFailures ; the number of files that could not be registered
Var UninstallKey

; $R0 the source, $R1 the target, which is not there. The error flag is set, and $R2
; holds the system's error number, when the copy fails.
Function CopyNewFile
  System::Call 'kernel32::CopyFileW(w R0, w R1, i 1) i .R2 ?e'
  ClearErrors
  ${If} $R2 = 0
    Pop $R2 ; the error number
    SetErrors
  ${Else}
    Pop $R2
  ${EndIf}
FunctionEnd

; Undoes what the log holds, then stops the program with the text on the stack.
Function RollBack
  Exch $R9
  Call CloseLog
  Push $R0
  StrCpy $R0 "$INSTDIR\${LOG_NAME}"
  Call UndoLog
  Pop $R0
  ${Stop} ${EXIT_WRITE_FAILED} "$R9 Everything setup had written is removed again; nothing is installed."
FunctionEnd

; Copies $R0 to $R1, which is not there, creating its folder; rolls back on failure.
Function PlaceNewFile
  Push $R2
  Push $R0
  ${GetParent} $R1 $R0
  Call MakeFolders
  Pop $R0
  ${If} ${Errors}
    ${GetParent} $R1 $R2
    Push "The folder $\"$R2$\" could not be created."
    Call RollBack
  ${EndIf}
  Call CopyNewFile
  ${If} ${Errors}
    Push "Copying $\"$R0$\" to $\"$R1$\" failed (Windows error $R2)."
    Call RollBack
  ${EndIf}
  DetailPrint "Installed $R1"
  Pop $R2
FunctionEnd

Function WriteNewFile
  Call PlaceNewFile
  ${LogAction} "FILE|$R1"
FunctionEnd

; $R0 the source, $R1 the target of a shared file: counted, and written when it is not
; there or older than the package's.
Function WriteSharedFile
  Push $R2
  Push $R3
  Call NoteNewSharedDllsKey
  ClearErrors
  ReadRegDWORD $R2 HKLM "${SHARED_DLLS_KEY}" $R1
  ${If} ${Errors}
    StrCpy $SharedCount none
    StrCpy $R2 0
  ${Else}
    StrCpy $SharedCount $R2
  ${EndIf}
  StrCpy $R3 ""
  ${IfNot} ${FileExists} $R1
    Call PlaceNewFile
    StrCpy $SharedWrite new
  ${Else}
    ${IfThen} $SharedCount == none ${|} StrCpy $R2 1 ${|} ; the unknown owner's use
    Call CheckNewer
    ${If} ${Errors}
      StrCpy $SharedWrite kept
      DetailPrint "Kept $R1: it is as new as the package's, or newer"
    ${Else}
      StrCpy $SharedWrite replaced
      StrCpy $R3 "$PLUGINSDIR\backup$R8"
      Push $R0
      Push $R1
      StrCpy $R0 $R1
      StrCpy $R1 $R3
      Call CopyNewFile
      Pop $R1
      Pop $R0
      ${If} ${Errors}
        Push "Keeping a copy of $\"$R1$\" failed (Windows error $R2)."
        Call RollBack
      ${EndIf}
      System::Call 'kernel32::CopyFileW(w R0, w R1, i 0) i .R2 ?e'
      Pop $R3 ; the last error
      ${If} $R2 = 0
        Push "Replacing $\"$R1$\" failed (Windows error $R3)."
        Call RollBack
      ${EndIf}
      StrCpy $R3 "$PLUGINSDIR\backup$R8"
      DetailPrint "Replaced $R1 with the package's newer version"
    ${EndIf}
  ${EndIf}
  IntOp $R2 $R2 + 1
  ${LogAction} "SHARED|$R1|$SharedCount|$SharedWrite|$R3"
  WriteRegDWORD HKLM "${SHARED_DLLS_KEY}" $R1 $R2
  Pop $R3
  Pop $R2
FunctionEnd

; The SharedDLLs key is made by the first shared file's count when it is not there,
; and then goes again with the last count.
Function NoteNewSharedDllsKey
  Push $R2
  Push $R3
  StrCpy $R2 "${SHARED_DLLS_KEY}"
  System::Call 'advapi32::RegOpenKeyExW(p 0x80000002, w R2, i 0, i 0x20019, *p .R3) i .R2' ; HKLM, KEY_READ
  ${If} $R2 = 0
    System::Call 'advapi32::RegCloseKey(p R3)'
  ${Else}
    ${LogAction} "NEWKEY|${SHARED_DLLS_KEY}"
  ${EndIf}
  Pop $R3
  Pop $R2
FunctionEnd

; $R8 a record's number: sets $R1 to its target and $R9 to its folder.
Function FileRecordTarget
  Push $R0
  Call ReadFileRecord
  StrCpy $R0 $Field5
  Call ResolveFolder
  StrCpy $R1 "$R9\$Field4"
  Pop $R0
FunctionEnd

; Stops the program when something of this installation is there already.
Function CheckTargets
  Push $R0
  Push $R1
  Push $R8
  Push $R9
  ClearErrors
  ReadRegStr $R0 HKLM "$UninstallKey" DisplayName
  ${IfNot} ${Errors}
    ${Stop} ${EXIT_CONFLICT} "$Title is installed already. Nothing was installed. Uninstall it first (Add or Remove Programs), then start setup again."
  ${EndIf}
  ${For} $R8 1 $FileRecords
    Call FileRecordTarget
    Call FileRecordSource
    ${IfNot} ${Errors} ; not shared
    ${AndIf} ${FileExists} $R1
      ${Stop} ${EXIT_CONFLICT} "$R1 is there already and does not belong to $Title. Nothing was installed. Uninstall what installed it, or remove it, then start setup again."
    ${EndIf}
  ${Next}
  ClearErrors
  FindFirst $R0 $R1 "$EXEDIR\support\*"
  ${DoUntil} ${Errors}
    ${If} ${FileExists} "$INSTDIR\$R1"
    ${AndIf} $R1 != "."
    ${AndIf} $R1 != ".."
      FindClose $R0
      ${Stop} ${EXIT_CONFLICT} "$INSTDIR\$R1 is there already. Nothing was installed. Choose another folder, or empty this one, then start setup again."
    ${EndIf}
    FindNext $R0 $R1
  ${Loop}
  FindClose $R0
  ${If} ${FileExists} "$INSTDIR\${LOG_NAME}"
  ${OrIf} ${FileExists} "$INSTDIR\${UNINSTALLER_NAME}"
    ${Stop} ${EXIT_CONFLICT} "$INSTDIR holds another installation's ${LOG_NAME} or ${UNINSTALLER_NAME}. Nothing was installed. Choose another folder."
  ${EndIf}
  Pop $R9
  Pop $R8
  Pop $R1
  Pop $R0
FunctionEnd

Function InstallFileRecords
  Push $R0
  Push $R1
  Push $R8
  Push $R9
  ${For} $R8 1 $FileRecords
    Call FileRecordTarget
    Call FileRecordSource
    ${If} ${Errors}
      Call WriteSharedFile
    ${Else}
      Call WriteNewFile
    ${EndIf}
    ${IfThen} $R8 = $SaverRecord ${|} StrCpy $SaverPath $R1 ${|}
  ${Next}
  Pop $R9
  Pop $R8
  Pop $R1
  Pop $R0
FunctionEnd

Function InstallSupportFolder
  Push $R0
  Push $R1
  Push $R3
  Push $R4
  ClearErrors
  FindFirst $R3 $R4 "$EXEDIR\support\*"
  ${DoUntil} ${Errors}
    ${If} $R4 != "."
    ${AndIf} $R4 != ".."
      StrCpy $R0 "$EXEDIR\support\$R4"
      StrCpy $R1 "$INSTDIR\$R4"
      Call WriteNewFile
    ${EndIf}
    ClearErrors
    FindNext $R3 $R4
  ${Loop}
  FindClose $R3
  Pop $R4
  Pop $R3
  Pop $R1
  Pop $R0
FunctionEnd

; $R0 a library to register. A text stand-in was named in a warning before and is
; passed over; any other file that is not a library for this processor, or whose
; registration fails, is a failure.
Function RegisterLibrary
  Push $R1
  Call InspectFile
  ${Select} $FileKind
    ${Case} other
      DetailPrint "Not registered: $R0 is not a Windows library"
      StrCpy $R1 ""
    ${Case} dll
      ClearErrors
      RegDLL $R0
      ${If} ${Errors}
        StrCpy $R1 "its registration failed (DllRegisterServer is missing or reported an error)"
      ${Else}
        StrCpy $R1 ""
        ${LogAction} "REG|$R0"
        DetailPrint "Registered $R0"
      ${EndIf}
    ${Case} dll-foreign
      StrCpy $R1 "it is a library for another processor, and this setup program registers ${OWN_BITS}-bit libraries only"
    ${CaseElse}
      StrCpy $R1 "it is a program, not a library"
  ${EndSelect}
  ${If} $R1 != ""
    IntOp $RegistrationFailures $RegistrationFailures + 1
    ${Tell} "Could not register $R0: $R1."
    ${LogAction} "NOTE|not registered: $R0: $R1"
  ${EndIf}
  Pop $R1
FunctionEnd

Function RegisterLibraries
  Push $R0
  Push $R1
  Push $R8
  Push $R9
  StrCpy $RegistrationFailures 0
  ${For} $R8 1 $FileRecords
    Call FileRecordTarget
    ${If} $Field6 == "${DLL_SELF_REGISTER}"
      StrCpy $R0 $R1
      Call RegisterLibrary
    ${EndIf}
  ${Next}
  ${For} $R8 1 $Controls
    Call ReadControl
    StrCpy $R0 "$INSTDIR\$R0"
    Call RegisterLibrary
  ${Next}
  Pop $R9
  Pop $R8
  Pop $R1
  Pop $R0
FunctionEnd

Function WriteUninstallEntry
  WriteRegStr HKLM "$UninstallKey" DisplayName $Title
  ${LogAction} "KEY|$UninstallKey"
  WriteRegStr HKLM "$UninstallKey" UninstallString '"$INSTDIR\${UNINSTALLER_NAME}"'
  WriteRegStr HKLM "$UninstallKey" QuietUninstallString '"$INSTDIR\${UNINSTALLER_NAME}" /S'
  WriteRegStr HKLM "$UninstallKey" InstallLocation $INSTDIR
  WriteRegStr HKLM "$UninstallKey" DisplayIcon $SaverPath
  WriteRegStr HKLM "$UninstallKey" Publisher "Glimforge package"
  WriteRegDWORD HKLM "$UninstallKey" NoModify 1
  WriteRegDWORD HKLM "$UninstallKey" NoRepair 1
FunctionEnd

; The warnings found before installing go into the log.
Function LogWarnings
  Push $R0
  Push $R1
  ClearErrors
  FileOpen $R1 "$PLUGINSDIR\warnings.txt" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileReadUTF16LE $R1 $R0
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      FileWriteUTF16LE $LogHandle $R0
    ${Loop}
    FileClose $R1
  ${EndIf}
  Pop $R1
  Pop $R0
FunctionEnd
