; Setup.lst and the dependency catalogue are 8-bit text in the package's code page.
; Windows' profile functions would read them in this machine's code page, so each is
; decoded here once, in the package's code page, into a UTF-16 copy that they read as
; it is, whatever code page this machine has. A file that begins with a byte-order mark
; is Unicode text and is read as such.

; Glimforge writes its packages in Windows-1252; a package written in another code
; page names it in [Setup] CodePage.
!define DEFAULT_CODE_PAGE 1252
!define UTF8_CODE_PAGE 65001

Var CodePage

; Sets $CodePage from [Setup] CodePage of the package's Setup.lst, or stops the program
; when the value is not a code page this machine can read. The key is read before
; decoding: its name and value are ASCII, the same in every code page.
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
      ${Stop} ${EXIT_BAD_PACKAGE} "Setup.lst is written in code page $\"$CodePage$\" ([Setup] CodePage), which this computer cannot read. Nothing was installed. Install the code page's language support in Windows, or ask the package's author for a package in another code page."
    ${EndIf}
  ${EndIf}
  Pop $R0
FunctionEnd

; $R0 source file, $R1 UTF-16 copy to write, $R2 the code page of its 8-bit text. $R9
; is left empty on success, else it names the problem. Bytes that are not text in the
; code page are refused, not guessed.
Function DecodeToUtf16
  Push $R0
  Push $R2 ; the code page, or utf-16
  Push $R3 ; the file, then the length of the text in bytes
  Push $R4 ; the bytes
  Push $R5
  Push $R6 ; where the text starts
  Push $R7 ; the UTF-16 text, when made here
  Push $R8
  StrCpy $R9 ""
  StrCpy $R7 0
  ClearErrors
  FileOpen $R3 $R0 r
  ${If} ${Errors}
    StrCpy $R9 "cannot be read"
    Goto decode_done
  ${EndIf}
  FileSeek $R3 0 END $R5
  FileSeek $R3 0 SET
  IntOp $R4 $R5 + 4
  System::Alloc $R4
  Pop $R4
  System::Call 'kernel32::ReadFile(p R3, p R4, i R5, *i .R6, p 0) i .R8'
  FileClose $R3
  StrCpy $R3 $R5
  ${If} $R8 = 0
  ${OrIf} $R6 <> $R3
    StrCpy $R9 "cannot be read"
    Goto decode_free
  ${EndIf}
  ; The byte-order marks: EF BB BF, FF FE, FE FF.
  System::Call '*$R4(&i1 .R5, &i1 .R6, &i1 .R8)'
  IntOp $R5 $R5 & 0xFF
  IntOp $R6 $R6 & 0xFF
  IntOp $R8 $R8 & 0xFF
  StrCpy $R0 0 ; the mark's length
  ${If} $R3 >= 3
  ${AndIf} $R5 = 0xEF
  ${AndIf} $R6 = 0xBB
  ${AndIf} $R8 = 0xBF
    StrCpy $R2 ${UTF8_CODE_PAGE}
    StrCpy $R0 3
  ${ElseIf} $R3 >= 2
  ${AndIf} $R5 = 0xFE
  ${AndIf} $R6 = 0xFF
    StrCpy $R9 "is UTF-16 text in big-endian byte order, which this setup program does not read"
    Goto decode_free
  ${ElseIf} $R3 >= 2
  ${AndIf} $R5 = 0xFF
  ${AndIf} $R6 = 0xFE
    StrCpy $R2 utf-16
    StrCpy $R0 2
  ${EndIf}
  IntOp $R3 $R3 - $R0
  IntPtrOp $R6 $R4 + $R0
  ${If} $R2 == utf-16
    IntOp $R5 $R3 % 2
    ${If} $R5 <> 0
      StrCpy $R9 "is UTF-16 text cut short by a byte"
      Goto decode_free
    ${EndIf}
    StrCpy $R8 $R6
  ${ElseIf} $R3 = 0
    StrCpy $R8 $R6
  ${Else}
    ; MB_ERR_INVALID_CHARS: a byte the code page lacks fails the conversion.
    System::Call 'kernel32::MultiByteToWideChar(i R2, i 8, p R6, i R3, p 0, i 0) i .R5'
    ${If} $R5 = 0
      ${If} $R2 = ${UTF8_CODE_PAGE}
        StrCpy $R9 "is not UTF-8 text"
      ${Else}
        StrCpy $R9 "is not text in code page $R2"
      ${EndIf}
      Goto decode_free
    ${EndIf}
    IntOp $R7 $R5 * 2
    IntOp $R7 $R7 + 2
    System::Alloc $R7
    Pop $R7
    System::Call 'kernel32::MultiByteToWideChar(i R2, i 8, p R6, i R3, p R7, i R5) i .R5'
    IntOp $R3 $R5 * 2
    StrCpy $R8 $R7
  ${EndIf}
  ClearErrors
  FileOpen $R5 $R1 w
  ${If} ${Errors}
    StrCpy $R9 "cannot be copied into a temporary folder"
  ${Else}
    FileWriteWord $R5 0xFEFF
    System::Call 'kernel32::WriteFile(p R5, p R8, i R3, *i .R6, p 0) i .R8'
    FileClose $R5
    ${If} $R8 = 0
      StrCpy $R9 "cannot be copied into a temporary folder"
    ${EndIf}
  ${EndIf}
decode_free:
  ${If} $R7 P<> 0
    System::Free $R7
  ${EndIf}
  System::Free $R4
decode_done:
  Pop $R8
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R0
FunctionEnd
