; Setup.lst and the dependency catalogue are 8-bit text in the package's code page.
; Windows' profile functions would read them in this machine's code page, so each is
; decoded here once, in the package's code page, into a UTF-16 copy that they read as
; it is, whatever code page this machine has.

; Glimforge writes its packages in Windows-1252; a package written in another code
; page names it in [Setup] CodePage.
!define DEFAULT_CODE_PAGE 1252

Var CodePage

; $R0 the package's Setup.lst. Sets $CodePage from [Setup] CodePage, or stops the
; program when the value is not a code page this machine can read. The key is read
; before decoding: its name and value are ASCII, the same in every code page.
Function ReadCodePage
  Push $R0
  ClearErrors
  ReadINIStr $CodePage "$EXEDIR\Setup.lst" Setup CodePage
  ${If} ${Errors}
  ${OrIf} $CodePage == ""
    StrCpy $CodePage ${DEFAULT_CODE_PAGE}
  ${Else}
    StrCpy $R0 $CodePage
    Call CheckNumber
    ${If} ${Errors}
      StrCpy $R0 0
    ${Else}
      System::Call 'kernel32::IsValidCodePage(i R0) i .R0'
    ${EndIf}
    ${If} $R0 = 0
      ${Stop} ${EXIT_BAD_PACKAGE} "Setup.lst is written in code page $\"$CodePage$\" ([Setup] CodePage), which this computer cannot read. Nothing was installed. Build the package again with Glimforge, or install the code page's language support in Windows."
    ${EndIf}
  ${EndIf}
  Pop $R0
FunctionEnd

; $R0 source file, $R1 UTF-16 copy to write. $R9 is left empty on success, else it
; names the problem. Bytes that are not text in $CodePage are refused, not guessed.
Function DecodeToUtf16
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  StrCpy $R9 ""
  ClearErrors
  FileOpen $R2 $R0 r
  ${If} ${Errors}
    StrCpy $R9 "cannot be read"
  ${Else}
    FileSeek $R2 0 END $R3
    FileSeek $R2 0 SET
    IntOp $R4 $R3 + 1
    System::Alloc $R4
    Pop $R4
    System::Call 'kernel32::ReadFile(p R2, p R4, i R3, *i .R5, p 0) i .R6'
    FileClose $R2
    ${If} $R6 = 0
    ${OrIf} $R5 <> $R3
      StrCpy $R9 "cannot be read"
    ${ElseIf} $R3 = 0
      StrCpy $R5 0
    ${Else}
      ; MB_ERR_INVALID_CHARS: a byte the code page lacks fails the conversion.
      System::Call 'kernel32::MultiByteToWideChar(i $CodePage, i 8, p R4, i R3, p 0, i 0) i .R5'
      ${If} $R5 = 0
        StrCpy $R9 "is not text in code page $CodePage"
      ${EndIf}
    ${EndIf}
    ${If} $R9 == ""
      IntOp $R6 $R5 * 2
      IntOp $R6 $R6 + 2
      System::Alloc $R6
      Pop $R7
      System::Call 'kernel32::MultiByteToWideChar(i $CodePage, i 8, p R4, i R3, p R7, i R5) i .R5'
      IntOp $R6 $R5 * 2
      ClearErrors
      FileOpen $R2 $R1 w
      ${If} ${Errors}
        StrCpy $R9 "cannot be copied into a temporary folder"
      ${Else}
        FileWriteWord $R2 0xFEFF
        System::Call 'kernel32::WriteFile(p R2, p R7, i R6, *i .R5, p 0) i .R3'
        FileClose $R2
        ${If} $R3 = 0
          StrCpy $R9 "cannot be copied into a temporary folder"
        ${EndIf}
      ${EndIf}
      System::Free $R7
    ${EndIf}
    System::Free $R4
  ${EndIf}
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
FunctionEnd
