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
!include Library.nsh
!include MUI2.nsh

!addincludedir include
!include Report.nsh
!include Text.nsh
!include CodePage.nsh
!include FileKind.nsh
!include Record.nsh
!include Folders.nsh
!include Manifest.nsh
!include SetupList.nsh
!include Registration.nsh
!include SharedFiles.nsh
!include ScreenSaver.nsh
!include Dependencies.nsh
!include PreviousInstall.nsh
!include Install.nsh
!include ScreenSaverHost.nsh

!insertmacro DefineUndo ""
!insertmacro DefineUndo "un."
!insertmacro DefineScreenSaver ""
!insertmacro DefineScreenSaver "un."
!insertmacro DefineUndoValue ""
!insertmacro DefineUndoValue "un."

Var SetSaver    ; 1 when /SETSAVER was given
Var DoneHeader  ; what the details page says at the end, and the finish page
Var DoneText
Var FinishTitle
Var FinishText

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_TITLE "$FinishTitle"
!define MUI_FINISHPAGE_TEXT "$FinishText"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_TEXT "Make $Title the current screen saver"
!define MUI_FINISHPAGE_RUN_FUNCTION SetScreenSaverFromFinishPage
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckChosenFolder
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$DoneHeader"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$DoneText"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinishPage
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$DoneHeader"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$DoneText"
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$FinishTitle"
!define MUI_FINISHPAGE_TEXT "$FinishText"
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE English

Function .onInit
  Call MakeForbiddenInName
  InitPluginsDir
  ${IfThen} $INSTDIR != "" ${|} StrCpy $InstallFolderGiven 1 ${|}
  ${IfNot} ${FileExists} "$EXEDIR\Setup.lst"
    ${Stop} ${EXIT_DAMAGED_PACKAGE} "There is no Setup.lst beside the setup program in $EXEDIR, so there is nothing to install. Start the Setup.exe of a whole package, as its author gave it."
  ${EndIf}
  Call CheckManifest
  Call ReadCodePage
  StrCpy $R0 "$EXEDIR\Setup.lst"
  StrCpy $R1 "$PLUGINSDIR\Setup.lst"
  StrCpy $R2 $CodePage
  Call DecodeToUtf16
  ${If} $R9 != ""
    ${Stop} ${EXIT_BAD_PACKAGE} "The package's Setup.lst $R9. Nothing was installed. Ask the package's author for a new copy."
  ${EndIf}
  StrCpy $ListCopy $R1
  Call ReadSetupSection
  StrCpy $UninstallKey "${UNINSTALL_KEY}\${ENTRY_PREFIX}$Title"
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
    ${Ask} ${BOX_OKCANCEL}|${BOX_WARNING} "$WarningCount file(s) of this package are not what Setup.lst says they are:$WarningText$\r$\n$\r$\nInstall anyway?" ${ANSWER_OK} $R0
    ${If} $R0 <> ${ANSWER_OK}
      SetErrorLevel ${EXIT_CANCELLED}
      Quit
    ${EndIf}
  ${EndIf}
  Call DecideOnPrevious
  Call MeasureInstallation
  ${If} ${Silent}
    Call CheckTargets
  ${EndIf}
FunctionEnd

Section Install
  StrCpy $InSection 1
  SetDetailsPrint both
  Call FindSaverPath
  ${If} $ReplacePrevious = 1
    Call RemovePrevious
  ${EndIf}
  Call WriteEntry
  StrCpy $R0 $INSTDIR
  Call MakeFolders
  ${If} ${Errors}
    Push "The folder $INSTDIR could not be created. Choose another folder."
    Call RollBack
  ${EndIf}
  ClearErrors
  ${LogAction} "FILE|$INSTDIR\${UNINSTALLER_NAME}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER_NAME}"
  ${If} ${Errors}
    Push "The uninstaller $INSTDIR\${UNINSTALLER_NAME} could not be written."
    Call RollBack
  ${EndIf}
  ${LogAction} "FILE|$INSTDIR\${LOG_NAME}"
  Call OpenLog
  ${If} ${Errors}
    Push "The log $INSTDIR\${LOG_NAME} could not be written. Choose another folder."
    Call RollBack
  ${EndIf}
  Call LogWarnings
  StrCpy $RestartFiles ""
  StrCpy $RegistrationFailures 0
  Call InstallFileRecords
  Call InstallSupportFiles
  Call RecordScreenSaverHost
  Call RegisterLibraries
  ${If} $SetSaver = 1
    ${If} $SaverIsProgram = 1
      Call SetScreenSaver
    ${Else}
      ${Tell} "$Title is not made the current screen saver: its screen saver in the package is not a Windows program."
    ${EndIf}
  ${ElseIf} $KeepSaver = 1
    ${LogAction} "NOTE|$SaverPath stays the current screen saver"
  ${EndIf}
  Call CompleteInstall
  Call OfferDependencies
  Call CloseLog
  StrCpy $DoneHeader "Installation Complete"
  StrCpy $FinishTitle "Completing $Title Setup"
  ${If} $RegistrationFailures > 0
    SetErrorLevel ${EXIT_NOT_REGISTERED}
    StrCpy $R0 "$Title is installed, but $RegistrationFailures file(s) could not be registered (named in the details and in $INSTDIR\${LOG_NAME}): it may not work until they are."
    ${Ask} ${BOX_OK}|${BOX_WARNING} $R0 ${ANSWER_OK} $R1
  ${ElseIf} $DependencyFailed = 1
    SetErrorLevel ${EXIT_DEPENDENCY_FAILED}
    StrCpy $R0 "$Title is installed, but the installer of a dependency failed (named in the details and in $INSTDIR\${LOG_NAME}): it may not work until that dependency is installed."
  ${ElseIf} $RestartFiles != ""
    SetErrorLevel ${EXIT_RESTART_NEEDED}
    StrCpy $R0 "$Title is installed. Files in use take their new versions when Windows restarts:$RestartFiles"
  ${Else}
    StrCpy $R0 ""
  ${EndIf}
  ${If} $R0 != ""
    StrCpy $DoneText "$Title is installed, not all of it well: see below."
    StrCpy $FinishTitle "$Title is installed, not all of it well"
    StrCpy $FinishText "$R0"
    SetAutoClose false
    ${Tell} $R0
  ${Else}
    StrCpy $DoneText "Setup was completed successfully."
    StrCpy $FinishText "$Title has been installed on your computer.$\r$\n$\r$\nClick Finish to close Setup."
    ${Tell} "$Title is installed in $INSTDIR."
  ${EndIf}
SectionEnd

; The box to make it the current screen saver only for a screen saver that is a program.
Function ShowFinishPage
  ${If} $SaverIsProgram <> 1
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
    ${NSD_Uncheck} $mui.FinishPage.Run
  ${EndIf}
FunctionEnd

Function SetScreenSaverFromFinishPage
  ${If} $SaverIsProgram = 1
    Call ReopenLog
    Call SetScreenSaver
    Call CloseLog
  ${EndIf}
FunctionEnd

; The uninstaller acts only on the record of the installation whose folder it is in.
Function un.onInit
  Push $R0
  Push $R1
  Push $R2
  Call un.MakeForbiddenInName
  StrCpy $R0 0
  StrCpy $UninstallKey ""
  ${Do}
    EnumRegKey $R1 HKLM "${UNINSTALL_KEY}" $R0
    ${IfThen} $R1 == "" ${|} ${ExitDo} ${|}
    IntOp $R0 $R0 + 1
    StrCpy $R2 $R1 10
    ${IfThen} $R2 != "${ENTRY_PREFIX}" ${|} ${Continue} ${|}
    ReadRegStr $R2 HKLM "${UNINSTALL_KEY}\$R1" InstallLocation
    ${If} $R2 == $INSTDIR
      StrCpy $UninstallKey "${UNINSTALL_KEY}\$R1"
      ReadRegStr $Title HKLM $UninstallKey DisplayName
      ${ExitDo}
    ${EndIf}
  ${Loop}
  ${If} $UninstallKey == ""
    ${un.Stop} ${EXIT_NO_RECORD} "No installation is recorded for $INSTDIR, so this uninstaller does not know what to remove. Nothing was removed."
  ${EndIf}
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

Section Uninstall
  StrCpy $InSection 1
  SetDetailsPrint both
  ReadRegStr $R0 HKLM $UninstallKey InstallState
  StrCpy $RecordIncomplete 0
  ${IfThen} $R0 != complete ${|} StrCpy $RecordIncomplete 1 ${|}
  Call un.RestoreScreenSaver
  Call un.UndoRecord
  StrCpy $DoneHeader "Uninstallation Complete"
  StrCpy $DoneText "Uninstall was completed successfully."
  StrCpy $FinishTitle "Completing $Title Uninstall"
  StrCpy $FinishText "$Title has been uninstalled from your computer.$\r$\n$\r$\nClick Finish to close this wizard."
  ${If} $UndoFailures != ""
    StrCpy $DoneHeader "Uninstallation Incomplete"
    StrCpy $DoneText "Some files could not be removed: see below."
    StrCpy $FinishTitle "$Title is not completely uninstalled"
    StrCpy $FinishText "These could not be removed:$UndoFailures$\r$\n$\r$\nClose the programs that use them, then run the uninstaller again (Add or Remove Programs)."
    SetErrorLevel ${EXIT_NOT_REMOVED}
    SetAutoClose false
    ${un.Tell} "These could not be removed; the uninstaller stays, to be run again once they are free:$UndoFailures"
    ${un.Ask} ${BOX_OK}|${BOX_WARNING} "These could not be removed, perhaps because a program uses them:$UndoFailures$\r$\n$\r$\nThe uninstaller stays: close those programs and run it again." ${ANSWER_OK} $R0
  ${Else}
    Call un.RemoveEntry
    ${If} $RestartFiles != ""
      SetErrorLevel ${EXIT_RESTART_NEEDED}
      SetAutoClose false
      ${un.Tell} "$Title is removed, except files in use, which Windows removes when it restarts:$RestartFiles"
    ${Else}
      ${un.Tell} "$Title is removed."
    ${EndIf}
  ${EndIf}
SectionEnd
