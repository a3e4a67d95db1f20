; Registering the libraries of the package: those of [Files] whose record asks for it
; (a shared one as it is installed, SharedFiles.nsh; the others once every file is in
; place) and the content files of [ActiveX]. Registration is undone with the last use
; of a shared file, and with the removal of any other (Record.nsh).

Var RegistrationFailures ; the number of files that could not be registered
Var LibraryRegistered    ; 1 when RegisterLibrary registered its file

; $R0 a library to register; sets $LibraryRegistered. A text stand-in was named in a
; warning before and is passed over; any other file that is not a library for this
; processor, or whose registration fails, is a failure.
Function RegisterLibrary
  Push $R1
  StrCpy $LibraryRegistered 0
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
        StrCpy $LibraryRegistered 1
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

; The libraries that are not shared: those of [Files] that ask for it, and [ActiveX].
Function RegisterLibraries
  Push $R0
  Push $R1
  Push $R8
  Push $R9
  ${For} $R8 1 $FileRecords
    Call FileRecordTarget
    Call FileRecordSource
    ${IfNot} ${Errors}
    ${AndIf} $Field6 == "${DLL_SELF_REGISTER}"
      StrCpy $R0 $R1
      Call RegisterLibrary
      ${If} $LibraryRegistered = 1
        ${LogAction} "REG|$R0"
      ${EndIf}
    ${EndIf}
  ${Next}
  ${For} $R8 1 $Controls
    Call ReadControl
    StrCpy $R0 "$INSTDIR\$R0"
    Call RegisterLibrary
    ${If} $LibraryRegistered = 1
      ${LogAction} "REG|$R0"
    ${EndIf}
  ${Next}
  Pop $R9
  Pop $R8
  Pop $R1
  Pop $R0
FunctionEnd
