/*
 * Decides whether a content file's File Details registration mark agrees with what its PE headers
 * show. The files worth reading are the marked ones and the unmarked .dll or .ocx names. For each
 * of these, the export test of ReadSelfRegistration yields a warning, a note or nothing.
 */
#include "core/preflight/RegistrationFindings.h"

#include "core/content/FileNameOnly.h"
#include "core/platform/ReadableFile.h"
#include "core/platform/Text.h"
#include "core/preflight/SelfRegistration.h"

namespace glimforge {

namespace {

bool IsComponentName(const std::string& sName) {
    return EndsWithIgnoreCase(sName, ".dll") || EndsWithIgnoreCase(sName, ".ocx");
}

// Why a marked file cannot register, as the start of a sentence about it.
std::string WhyNotRegistrable(SelfRegistration registration) {
    // Every outcome but Exported has a phrase; Exported gives an empty string, and the caller asks
    // for a phrase only when the file is not Exported.
    switch (registration) {
        case SelfRegistration::NotExported:
            return "is a DLL that does not export DllRegisterServer";
        case SelfRegistration::NotDll:
            return "is a Windows program (an EXE), not a DLL";
        case SelfRegistration::NotWindowsProgram:
            return "is not a Windows DLL or OCX at all";
        case SelfRegistration::Damaged:
            return "is a damaged Windows program file: its headers lead outside the file";
        case SelfRegistration::Exported:
            break;
    }
    return {};
}

}  // namespace

bool IsRegistrationChecked(const ContentFile& file) {
    // Letter case is ignored for the extension, so "Control.OCX" counts; a marked file is read
    // whatever its name.
    return file.registerAsActiveX || IsComponentName(FileNameOnly(file.path));
}

std::optional<Finding> RegistrationFinding(const ContentFile& file, const ReadableFile& opened) {
    const std::string sName = FileNameOnly(file.path);
    const SelfRegistration registration = ReadSelfRegistration(opened);
    // A marked file fails for any outcome other than Exported, including Damaged and NotDll.
    if (file.registerAsActiveX && registration != SelfRegistration::Exported) {
        return MakeFinding(FindingKind::RegistrationFails, sName, sName, 0,
                           "It is marked for registration in File Details, but it " +
                               WhyNotRegistrable(registration) +
                               ", so registering it fails at setup. Clear its mark in File "
                               "Details, or put the right control on the list.");
    }
    if (!file.registerAsActiveX && registration == SelfRegistration::Exported) {
        return MakeFinding(FindingKind::RegistrationMissing, sName, sName, 0,
                           "It exports DllRegisterServer, but is not marked for registration. If "
                           "the pages use it as an ActiveX control, mark it in File Details so "
                           "that setup registers it.");
    }
    // Either the mark and the export agree, or an unmarked file exports nothing (such as a .dll
    // without DllRegisterServer): no finding.
    return std::nullopt;
}

}  // namespace glimforge
