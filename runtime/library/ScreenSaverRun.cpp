/*
 * Takes a host's run from its command line to the mode it asks for, in a fixed order: the
 * arguments, the given window, the install record, the settings file, the engine switch, and only
 * then the mode's own function. Each failing step ends the run with a message box and an exit code
 * of its own. Failures found before the owner is known have boxes with no owner; later ones sit
 * over the /c window.
 */
#include "library/ScreenSaverRun.h"

#include "library/PreviewWindow.h"
#include "library/RunContext.h"
#include "library/ScreenWindows.h"
#include "library/SettingsWindows.h"
#include "logic/InstallRecord.h"
#include "logic/ScreenSaverArguments.h"
#include "logic/WideText.h"
#include "shared/RuntimeInterface.h"

namespace glimvane {

namespace {

constexpr wchar_t kReinstall[] = L" Install it again with its setup program.";

}  // namespace

DWORD RunScreenSaver(const std::wstring& sHostPath, const std::wstring& sCommandLine) {
    const std::wstring sHostFile = FileNameOfPath(sHostPath);
    RunContext context;
    context.sName = ScreenSaverNameOf(sHostFile);

    // Example: "/p 1234" reads as Preview with window 1234, and "/c" alone as Configure with no
    // window.
    const ArgumentsReading reading = ReadScreenSaverArguments(ArgumentsOfCommandLine(sCommandLine));
    if (!reading.bUnderstood) {
        return ReportFailure(nullptr, context.sName, reading.sFailure, kExitCommandLine);
    }
    const ScreenSaverArguments& arguments = reading.arguments;
    // /a ends here, before any install folder or settings are looked up, and shows nothing.
    if (arguments.mode == ScreenSaverMode::ChangePassword) {
        return kExitDone;
    }
    // A number that parsed but is no live window is reported with the number as it was written, in
    // decimal.
    if (arguments.window != nullptr && !IsWindow(arguments.window)) {
        return ReportFailure(nullptr, context.sName,
                             L"The window it was given (" +
                                 std::to_wstring(reinterpret_cast<UINT_PTR>(arguments.window)) +
                                 L") does not exist.",
                             kExitCommandLine);
    }
    // Only the /c window owns message boxes; a /p window is the preview's parent, and boxes over
    // it would land in the small monitor.
    const HWND owner = arguments.mode == ScreenSaverMode::Configure ? arguments.window : nullptr;

    // The host's file name is the registry value looked up, so each installed screen saver finds
    // its own folder.
    const InstallFolder folder = FindInstallFolder(HKEY_LOCAL_MACHINE, kInstallRecordKey, sHostFile);
    if (!folder.bFound) {
        return ReportFailure(owner, context.sName, folder.sFailure + kReinstall, kExitSettings);
    }
    context.sInstallFolder = folder.sFolder;
    SettingsReading settings = ReadScreenSaverSettings(SettingsFileOf(folder.sFolder, context.sName));
    if (!settings.settings) {
        return ReportFailure(owner, context.sName, settings.sFailure + kReinstall, kExitSettings);
    }
    context.settings = *settings.settings;
    // An unknown engine switch gets no reinstall hint: reinstalling does not change the
    // environment.
    const EngineChoice engine = ChooseEngine(EngineSwitchOfEnvironment());
    if (!engine.bKnown) {
        return ReportFailure(owner, context.sName, engine.sFailure, kExitEngine);
    }
    context.engine = engine.kind;

    switch (arguments.mode) {
        case ScreenSaverMode::Show:
            return ShowScreenSaver(context);
        case ScreenSaverMode::Preview:
            return ShowPreview(context, arguments.window);
        case ScreenSaverMode::Configure:
            return ShowProperties(context, owner);
        case ScreenSaverMode::ChangePassword:
            break;
    }
    // Reached only by ChangePassword, which has already returned.
    return kExitDone;
}

}  // namespace glimvane
