; The package's manifest, Package.manifest, which Glimforge writes into every package it
; completes: a first line that names the format, then one line a file of the package,
; "<sha256> <bytes> <name>", the name's folders separated by backslashes (UTF-8 text).
; Before anything is written, every file it lists is checked, its size and its SHA-256
; (Windows' own CNG), so that a package cut short, changed or missing a file installs
; nothing. The support folder's files are those it lists.

!define MANIFEST_NAME "Package.manifest"
!define MANIFEST_FORMAT "Glimforge package manifest 1"
!define MANIFEST_COPY "$PLUGINSDIR\manifest.txt"
; The support folder's files as the manifest lists them, one name a line (UTF-16).
!define SUPPORT_LIST "$PLUGINSDIR\support.txt"
!define HASH_BUFFER_BYTES 1048576

Var SupportBytes ; what the support folder's files take, in bytes
Var HashAlgorithm
Var HashBuffer

!macro StopDamaged TEXT
  ${Stop} ${EXIT_DAMAGED_PACKAGE} "The package is damaged: ${TEXT} Nothing was installed. Ask the package's author for a new copy."
!macroend
!define StopDamaged "!insertmacro StopDamaged"

; $R0 the file, $R1 the size and $R2 the SHA-256 the manifest gives, $R3 its name there.
; Stops the program when the file is not what the manifest says.
Function CheckPackageFile
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  ${If} ${FileExists} "$R0\*.*"
    ${StopDamaged} "$R3 is a folder, where the package had a file."
  ${EndIf}
  System::Call 'kernel32::CreateFileW(w R0, i 0x80000000, i 1, p 0, i 3, i 0, p 0) p .R4 ?e' ; GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING
  Pop $R5
  ${If} $R4 P= -1
    ${If} ${FileExists} $R0
      ${StopDamaged} "$R3 cannot be read (Windows error $R5)."
    ${EndIf}
    ${StopDamaged} "$R3 is missing."
  ${EndIf}
  System::Call 'kernel32::GetFileSizeEx(p R4, *l .R5) i .R6'
  ${If} $R6 = 0
  ${OrIf} $R5 != $R1
    System::Call 'kernel32::CloseHandle(p R4)'
    ${StopDamaged} "$R3 holds $R5 bytes, where the package had $R1: it was cut short or changed."
  ${EndIf}
  System::Call 'bcrypt::BCryptCreateHash(p $HashAlgorithm, *p .R6, p 0, i 0, p 0, i 0, i 0) i .R5'
  ${Do}
    System::Call 'kernel32::ReadFile(p R4, p $HashBuffer, i ${HASH_BUFFER_BYTES}, *i .R7, p 0) i .R5'
    ${If} $R5 = 0
      StrCpy $R7 -1
      ${ExitDo}
    ${EndIf}
    ${IfThen} $R7 = 0 ${|} ${ExitDo} ${|}
    System::Call 'bcrypt::BCryptHashData(p R6, p $HashBuffer, i R7, i 0)'
  ${Loop}
  System::Call 'kernel32::CloseHandle(p R4)'
  System::Call 'bcrypt::BCryptFinishHash(p R6, p $HashBuffer, i 32, i 0) i .R5'
  System::Call 'bcrypt::BCryptDestroyHash(p R6)'
  ${If} $R7 = -1
  ${OrIf} $R5 <> 0
    ${StopDamaged} "$R3 cannot be read."
  ${EndIf}
  ; CRYPT_STRING_HEXRAW | CRYPT_STRING_NOCRLF: lower-case digits, nothing between them.
  System::Call 'crypt32::CryptBinaryToStringW(p $HashBuffer, i 32, i 0x4000000c, w .R5, *i 65)'
  ${If} $R5 != $R2
    ${StopDamaged} "$R3 has been changed since the package was made: its contents are not those the package was made with."
  ${EndIf}
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
FunctionEnd

; $R0 a line of the manifest, $R8 its number. Sets $R1 to the size, $R2 to the SHA-256
; and $R3 to the name, or stops the program when the line is none.
Function ReadManifestLine
  Push $R4
  Push $R5
  StrCpy $R2 $R0 64
  StrCpy $R4 $R0 1 64
  StrCpy $R1 $R0 "" 65
  StrCpy $R5 0
  ${Do}
    StrCpy $R4 $R1 1 $R5
    ${If} $R4 == " "
    ${OrIf} $R4 == ""
      ${ExitDo}
    ${EndIf}
    IntOp $R5 $R5 + 1
  ${Loop}
  StrCpy $R3 $R1 "" $R5
  StrCpy $R3 $R3 "" 1
  StrCpy $R1 $R1 $R5
  StrLen $R4 $R2
  Push $R0
  StrCpy $R0 $R1
  Call CheckNumber
  Pop $R0
  ${If} ${Errors}
  ${OrIf} $R4 <> 64
    ${StopDamaged} "${MANIFEST_NAME}, line $R8, is not a line of a file's SHA-256, size and name."
  ${EndIf}
  Push $R0
  StrCpy $R0 "\$R3"
  Call CheckSubPath
  Pop $R0
  ${If} ${Errors}
    ${StopDamaged} "${MANIFEST_NAME}, line $R8, names $\"$R3$\", which is no file of a package."
  ${EndIf}
  Pop $R5
  Pop $R4
FunctionEnd

; Checks every file of the package against the manifest, and lists the support
; folder's files in SUPPORT_LIST.
Function CheckManifest
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Push $R7
  Push $R8
  Push $R9
  ${IfNot} ${FileExists} "$EXEDIR\${MANIFEST_NAME}"
    ${StopDamaged} "it has no ${MANIFEST_NAME}, the list of its files that Glimforge writes into every package it completes."
  ${EndIf}
  StrCpy $R0 "$EXEDIR\${MANIFEST_NAME}"
  StrCpy $R1 "${MANIFEST_COPY}"
  StrCpy $R2 ${UTF8_CODE_PAGE}
  Call DecodeToUtf16
  ${If} $R9 != ""
    ${StopDamaged} "${MANIFEST_NAME} $R9."
  ${EndIf}
  System::Call 'bcrypt::BCryptOpenAlgorithmProvider(*p .R0, w "SHA256", p 0, i 0) i .R1'
  ${If} $R1 <> 0
    ${Stop} ${EXIT_BAD_PACKAGE} "Windows cannot compute SHA-256 here (CNG error $R1), so the package cannot be checked. Nothing was installed."
  ${EndIf}
  StrCpy $HashAlgorithm $R0
  System::Alloc ${HASH_BUFFER_BYTES}
  Pop $HashBuffer
  StrCpy $SupportBytes 0
  FileOpen $R5 "${SUPPORT_LIST}" w
  FileOpen $R7 "${MANIFEST_COPY}" r
  FileReadWord $R7 $R0 ; the byte-order mark
  StrCpy $R8 0
  StrCpy $R4 "" ; the format line, once read
  ${Do}
    ClearErrors
    FileReadUTF16LE $R7 $R0
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    IntOp $R8 $R8 + 1
    ${TrimNewLines} $R0 $R0
    ${If} $R4 == ""
      ${If} $R0 S!= "${MANIFEST_FORMAT}"
        ${StopDamaged} "${MANIFEST_NAME} does not begin with $\"${MANIFEST_FORMAT}$\"."
      ${EndIf}
      StrCpy $R4 $R0
      ${Continue}
    ${EndIf}
    Call ReadManifestLine
    ${If} $R3 == "Setup.exe"
      StrCpy $R0 $EXEPATH ; this program, under whatever name it was started
    ${Else}
      StrCpy $R0 "$EXEDIR\$R3"
    ${EndIf}
    Call CheckPackageFile
    StrCpy $R0 $R3 8
    ${If} $R0 == "support\"
      StrCpy $R0 $R3 "" 8
      System::Call 'shlwapi::StrChrW(w R0, i 92) p .R9' ; a backslash: a folder in it
      ${If} $R9 P<> 0
      ${OrIf} $R0 == "${LOG_NAME}"
      ${OrIf} $R0 == "${UNINSTALLER_NAME}"
        ${Stop} ${EXIT_BAD_PACKAGE} "The package's support folder holds $\"$R0$\", which cannot go into the install folder: the support folder holds plain files only, and ${LOG_NAME} and ${UNINSTALLER_NAME} are setup's own. Nothing was installed. Ask the package's author for a new copy."
      ${EndIf}
      FileWriteUTF16LE $R5 "$R0$\r$\n"
      System::Int64Op $SupportBytes + $R1
      Pop $SupportBytes
    ${EndIf}
  ${Loop}
  FileClose $R7
  FileClose $R5
  ${If} $R4 == ""
    ${StopDamaged} "${MANIFEST_NAME} is empty."
  ${EndIf}
  System::Free $HashBuffer
  System::Call 'bcrypt::BCryptCloseAlgorithmProvider(p $HashAlgorithm, i 0)'
  Pop $R9
  Pop $R8
  Pop $R7
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
