; Shared files ($(Shared), and every $(WinSysPathSysFile) file) are counted in SharedDLLs,
; one use for each installation, as NSIS's Library.nsh counts them. Its InstallLib takes
; the library from inside the setup program, put there when the program is compiled,
; while a package's files come with the package; so a shared file is installed here in
; InstallLib's steps for a SHARED library with REBOOT_NOTPROTECTED: one use more on its
; count, the package's file written only when it is newer (WordFunc's VersionCompare),
; through a copy that Windows puts in place when it restarts when the file is in use, and
; registered when its record asks for it. Its removal is Library.nsh's own UnInstallLib
; (Record.nsh): one use less, and with the last one unregistered and removed.

; $R0 a file: sets $R2 to its version, "a.b.c.d", or to "" when it has none.
Function FileVersion
  Push $R3
  Push $R4
  Push $R5
  StrCpy $R2 ""
  ClearErrors
  GetDLLVersion $R0 $R3 $R4
  ${IfNot} ${Errors}
    IntOp $R5 $R3 >> 16
    IntOp $R5 $R5 & 0xFFFF
    IntOp $R3 $R3 & 0xFFFF
    StrCpy $R2 "$R5.$R3"
    IntOp $R5 $R4 >> 16
    IntOp $R5 $R5 & 0xFFFF
    IntOp $R4 $R4 & 0xFFFF
    StrCpy $R2 "$R2.$R5.$R4"
  ${EndIf}
  ClearErrors
  Pop $R5
  Pop $R4
  Pop $R3
FunctionEnd

; $R0 the package's copy, $R1 the installed file. The error flag is set unless the
; package's copy is newer: a file without a version is never taken for newer than one
; that has a version, nor the other way round replaced by it.
Function CheckNewer
  Push $R0
  Push $R2
  Push $R3
  Call FileVersion
  StrCpy $R3 $R2
  StrCpy $R0 $R1
  Call FileVersion
  ClearErrors
  ${If} $R3 == ""
    SetErrors
  ${ElseIf} $R2 != ""
    ${VersionCompare} $R3 $R2 $R0
    ${IfThen} $R0 != 1 ${|} SetErrors ${|}
  ${EndIf}
  Pop $R3
  Pop $R2
  Pop $R0
FunctionEnd

; The SharedDLLs key is made by the first count when it is not there, and goes again
; with the last one.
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

; $R0 the package's file, $R1 the shared file's place, $Field6 its record's registration.
Function InstallSharedFile
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Call NoteNewSharedDllsKey
  ClearErrors
  ReadRegDWORD $R2 HKLM "${SHARED_DLLS_KEY}" $R1
  IntOp $R2 $R2 + 1
  WriteRegDWORD HKLM "${SHARED_DLLS_KEY}" $R1 $R2
  StrCpy $R3 "" ; the backup
  ${IfNot} ${FileExists} $R1
    StrCpy $R4 new
    ${LogAction} "SHARED|$R1|DLL|$R4|"
    StrCpy $R5 $ActionCount
    Call PlaceNewFile
  ${Else}
    Call CheckNewer
    ${If} ${Errors}
      StrCpy $R4 kept
      ${LogAction} "SHARED|$R1|DLL|$R4|"
      StrCpy $R5 $ActionCount
      DetailPrint "Kept $R1: it is as new as the package's, or newer"
    ${Else}
      ; The file it replaces is kept beside it until the installation is complete.
      ${GetParent} $R1 $R3
      GetTempFileName $R3 $R3
      System::Call 'kernel32::CopyFileW(w R1, w R3, i 0) i .R4 ?e'
      Pop $R5
      ${If} $R4 = 0
        Delete $R3
        Push "Keeping a copy of $\"$R1$\" failed (Windows error $R5)."
        Call RollBack
      ${EndIf}
      StrCpy $R4 replaced
      ${LogAction} "SHARED|$R1|DLL|$R4|$R3"
      StrCpy $R5 $ActionCount
      Push $R3
      System::Call 'kernel32::CopyFileW(w R0, w R1, i 0) i .R3'
      ${If} $R3 = 0
        ; In use: a copy beside it takes its place when Windows restarts.
        ${GetParent} $R1 $R3
        GetTempFileName $R3 $R3
        System::Call 'kernel32::CopyFileW(w R0, w R3, i 0) i .R4 ?e'
        Pop $R4
        ClearErrors
        ${If} $R4 = 0
          SetErrors
        ${Else}
          Rename /REBOOTOK $R3 $R1
        ${EndIf}
        ${If} ${Errors}
          Delete $R3
          Push "Replacing $\"$R1$\" failed: it is in use, and no copy can take its place when Windows restarts."
          Call RollBack
        ${EndIf}
        StrCpy $R4 restart
        StrCpy $RestartFiles "$RestartFiles$\r$\n$R1"
        DetailPrint "$R1 is in use: the package's newer version takes its place when Windows restarts"
      ${Else}
        DetailPrint "Replaced $R1 with the package's newer version"
      ${EndIf}
      Pop $R3
    ${EndIf}
  ${EndIf}
  ${If} $Field6 == "${DLL_SELF_REGISTER}"
    Push $R0
    StrCpy $R0 $R1
    Call RegisterLibrary
    Pop $R0
    ${If} $LibraryRegistered = 1
      Push $R0
      Push $R1
      StrCpy $R0 "SHARED|$R1|REGDLL|$R4|$R3"
      StrCpy $R1 $R5
      Call UpdateAction
      Pop $R1
      Pop $R0
    ${EndIf}
  ${ElseIf} $R4 == restart
    Push $R0
    Push $R1
    StrCpy $R0 "SHARED|$R1|DLL|$R4|$R3"
    StrCpy $R1 $R5
    Call UpdateAction
    Pop $R1
    Pop $R0
  ${EndIf}
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
FunctionEnd
