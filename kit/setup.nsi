; Glimforge's setup program. One generic program, compiled once, that installs any
; package Glimforge writes: it reads Setup.lst beside it at install time.
;   makensis -DSETUP_TARGET=amd64-unicode -DSETUP_OUTFILE=Setup.exe setup.nsi
; Switches: /S silent, /D=folder (last), /SETSAVER (silent: make it the current screen
; saver), /DEPENDENCIES (silent: run the dependencies' installers).
; Exit codes: include/Report.nsh.

!ifndef SETUP_TARGET
  !define SETUP_TARGET amd64-unicode
!endif
!ifndef SETUP_OUTFILE
  !define SETUP_OUTFILE Setup.exe
!endif

Unicode true
Target ${SETUP_TARGET}
; The same script compiles to the same bytes: no dates of the build in the program.
SetDateSave off
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
; The package layout names the program Setup.exe, a name for which Windows applies
; installer compatibility shims; NSIS warns of that, and the name stays.
!pragma warning disable 9000
OutFile "${SETUP_OUTFILE}"
Name "$Title"
BrandingText "Glimforge setup"
ShowInstDetails show
ShowUninstDetails show

!include LogicLib.nsh
!include FileFunc.nsh
!include TextFunc.nsh
!include WordFunc.nsh
!include MUI2.nsh

!addincludedir include
!include Report.nsh
!include Text.nsh
!include CodePage.nsh
!include FileKind.nsh
!include ActionLog.nsh
!include Folders.nsh
!include SharedFiles.nsh
!include ScreenSaver.nsh
!include SetupList.nsh
!include Dependencies.nsh
!include Install.nsh
!include ScreenSaverHost.nsh

!insertmacro DefineUndo ""
!insertmacro DefineUndo "un."
!insertmacro DefineUndoShared ""
!insertmacro DefineUndoShared "un."
!insertmacro DefineRestoreScreenSaver ""
!insertmacro DefineRestoreScreenSaver "un."
!insertmacro DefineUndoValue ""
!insertmacro DefineUndoValue "un."

Var SetSaver ; 1 when /SETSAVER was given

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_TEXT "Make $Title the current screen saver"
!define MUI_FINISHPAGE_RUN_FUNCTION SetScreenSaverFromFinishPage
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

Function .onInit
  Call MakeForbiddenInName
  InitPluginsDir
  ${IfNot} ${FileExists} "$EXEDIR\Setup.lst"
    ${Stop} ${EXIT_MISSING_FILE} "There is no Setup.lst beside Setup.exe in $EXEDIR, so there is nothing to install. Start the Setup.exe of a package that Glimforge built."
  ${EndIf}
  Call ReadCodePage
  StrCpy $R0 "$EXEDIR\Setup.lst"
  StrCpy $R1 "$PLUGINSDIR\Setup.lst"
  Call DecodeToUtf16
  ${If} $R9 != ""
    ${Stop} ${EXIT_BAD_PACKAGE} "Setup.lst $R9. Nothing was installed. Build the package again with Glimforge."
  ${EndIf}
  StrCpy $ListCopy $R1
  Call ReadSetupSection
  StrCpy $UninstallKey "${UNINSTALL_KEY}\Glimforge.$Title"
  Call CheckPackage
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/SETSAVER" $R1
  ${IfNot} ${Errors}
    StrCpy $SetSaver 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/DEPENDENCIES" $R1
  ${IfNot} ${Errors}
    StrCpy $RunDependencies 1
  ${EndIf}
  ${If} $WarningCount > 0
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$WarningCount file(s) of this package are not what Setup.lst says they are:$WarningText$\r$\n$\r$\nInstall anyway?" /SD IDOK IDOK +3
    SetErrorLevel 1
    Quit
  ${EndIf}
FunctionEnd

Section Install
  SetDetailsPrint both
  Call CheckTargets
  StrCpy $R0 $INSTDIR
  Call MakeFolders
  ${If} ${Errors}
    ${Stop} ${EXIT_WRITE_FAILED} "The folder $INSTDIR could not be created. Nothing was installed. Choose another folder."
  ${EndIf}
  Call OpenLog
  ${If} ${Errors}
    ${Stop} ${EXIT_WRITE_FAILED} "The log $INSTDIR\${LOG_NAME} could not be written. Nothing was installed. Choose another folder."
  ${EndIf}
  Call LogWarnings
  Call InstallFileRecords
  Call InstallSupportFolder
  ClearErrors
  WriteUninstaller "$INSTDIR\${UNINSTALLER_NAME}"
  ${If} ${Errors}
    Push "The uninstaller $INSTDIR\${UNINSTALLER_NAME} could not be written."
    Call RollBack
  ${EndIf}
  ${LogAction} "FILE|$INSTDIR\${UNINSTALLER_NAME}"
  Call WriteUninstallEntry
  Call RecordScreenSaverHost
  Call RegisterLibraries
  ${If} ${Silent}
  ${AndIf} $SetSaver = 1
    Call SetScreenSaver
  ${EndIf}
  Call OfferDependencies
  Call CloseLog
  ${If} $RegistrationFailures > 0
    SetErrorLevel ${EXIT_NOT_REGISTERED}
    ${Tell} "$Title is installed, but $RegistrationFailures file(s) could not be registered (named above and in $INSTDIR\${LOG_NAME}): it may not work until they are."
    MessageBox MB_ICONEXCLAMATION|MB_OK "$Title is installed, but $RegistrationFailures file(s) could not be registered:$\r$\nsee the details and $INSTDIR\${LOG_NAME}." /SD IDOK
  ${ElseIf} $DependencyFailed = 1
    SetErrorLevel ${EXIT_DEPENDENCY_FAILED}
    ${Tell} "$Title is installed, but the installer of a dependency failed (named above)."
  ${Else}
    ${Tell} "$Title is installed in $INSTDIR."
  ${EndIf}
SectionEnd

Function SetScreenSaverFromFinishPage
  Call ReopenLog
  Call SetScreenSaver
  Call CloseLog
FunctionEnd

Section Uninstall
  SetDetailsPrint both
  Call un.MakeForbiddenInName
  StrCpy $R0 "$INSTDIR\${LOG_NAME}"
  ${IfNot} ${FileExists} $R0
    Push "$R0 is missing, and without it the uninstaller does not know what to remove. Nothing was removed."
    Push ${EXIT_NO_LOG}
    Call un.Stop
  ${EndIf}
  Call un.UndoLog
  ${If} ${Errors}
    Push "$R0 cannot be read. Nothing was removed."
    Push ${EXIT_NO_LOG}
    Call un.Stop
  ${EndIf}
  ${If} $UndoFailures != ""
    SetErrorLevel ${EXIT_NOT_REMOVED}
    MessageBox MB_ICONEXCLAMATION|MB_OK "These files could not be removed; remove them by hand:$UndoFailures" /SD IDOK
  ${EndIf}
SectionEnd
