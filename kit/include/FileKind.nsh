; What a file of the package is, by its first bytes: a file in the COMPRESS.EXE format
; (SZDD), a Windows program or library and for which processor, or something else
; (a text stand-in, say).

; Machine field of a PE header for the processor this setup program runs on: it can
; only load and register libraries for that processor.
!if "${SETUP_TARGET}" == "amd64-unicode"
  !define OWN_MACHINE 34404 ; IMAGE_FILE_MACHINE_AMD64
  !define OWN_BITS 64
!else
  !define OWN_MACHINE 332 ; IMAGE_FILE_MACHINE_I386
  !define OWN_BITS 32
!endif

Var FileKind ; szdd, other, dll, dll-foreign, program, program-foreign

!macro DefineFileKind UN
; Reads $R0 bytes from the open file $R1 as a little-endian number into $R2.
Function ${UN}ReadNumber
  Push $R3
  Push $R4
  Push $R5
  StrCpy $R2 0
  StrCpy $R4 1
  ${For} $R5 1 $R0
    FileReadByte $R1 $R3
    IntOp $R3 $R3 * $R4
    IntOp $R2 $R2 + $R3
    IntOp $R4 $R4 * 256
  ${Next}
  Pop $R5
  Pop $R4
  Pop $R3
FunctionEnd

; $R0 a file; sets $FileKind.
Function ${UN}InspectFile
  Push $R0
  Push $R1
  Push $R2
  StrCpy $FileKind other
  ClearErrors
  FileOpen $R1 $R0 r
  ${IfNot} ${Errors}
    StrCpy $R0 4
    Call ${UN}ReadNumber
    ${If} $R2 = 0x44445A53 ; "SZDD"
      StrCpy $FileKind szdd
    ${Else}
      IntOp $R2 $R2 & 0xFFFF
      ${If} $R2 = 0x5A4D ; "MZ"
      ${AndIfNot} ${Errors}
        FileSeek $R1 60 SET
        Call ${UN}ReadNumber ; e_lfanew
        FileSeek $R1 $R2 SET
        Call ${UN}ReadNumber
        ${If} $R2 = 0x00004550 ; "PE\0\0"
        ${AndIfNot} ${Errors}
          StrCpy $R0 2
          Call ${UN}ReadNumber ; Machine
          Push $R2
          FileSeek $R1 16 CUR
          Call ${UN}ReadNumber ; Characteristics
          Pop $R0
          ${IfNot} ${Errors}
            IntOp $R2 $R2 & 0x2000 ; IMAGE_FILE_DLL
            ${If} $R2 <> 0
              StrCpy $FileKind dll
            ${Else}
              StrCpy $FileKind program
            ${EndIf}
            ${If} $R0 <> ${OWN_MACHINE}
              StrCpy $FileKind "$FileKind-foreign"
            ${EndIf}
          ${EndIf}
        ${EndIf}
      ${EndIf}
    ${EndIf}
    FileClose $R1
  ${EndIf}
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro DefineFileKind ""


; $R0 a file in the COMPRESS.EXE format, $R1 where its expanded copy goes. Windows'
; own LZ functions expand it. The error flag is set when they cannot.
Function ExpandFile
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  System::Call '*(&i136) p .R2' ; OFSTRUCT
  System::Call 'kernel32::LZOpenFileW(w R0, p R2, i 0) i .R3' ; OF_READ
  System::Call 'kernel32::LZOpenFileW(w R1, p R2, i 0x1001) i .R4' ; OF_CREATE|OF_WRITE
  StrCpy $R5 -1
  ${If} $R3 >= 0
  ${AndIf} $R4 >= 0
    System::Call 'kernel32::LZCopy(i R3, i R4) i .R5'
  ${EndIf}
  ${If} $R3 >= 0
    System::Call 'kernel32::LZClose(i R3)'
  ${EndIf}
  ${If} $R4 >= 0
    System::Call 'kernel32::LZClose(i R4)'
  ${EndIf}
  System::Free $R2
  ClearErrors
  ${IfThen} $R5 < 0 ${|} SetErrors ${|}
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
FunctionEnd

; A file name that asks for a Windows program or library.
; $R0 a file name; the error flag is set when its extension names one.
Function IsProgramName
  Push $R1
  ClearErrors
  ${GetFileExt} $R0 $R1
  ${Select} $R1
    ${Case5} exe dll ocx scr cpl
      SetErrors
    ${Case2} ax drv
      SetErrors
  ${EndSelect}
  Pop $R1
FunctionEnd
