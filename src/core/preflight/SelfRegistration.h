#pragma once

namespace glimforge {

class ReadableFile;

// What setup finds when it registers a file as an ActiveX control or COM component:
// it loads the file as a DLL and calls its exported DllRegisterServer.
enum class SelfRegistration {
    Exported,           // a DLL (an OCX is one) that exports DllRegisterServer
    NotExported,        // a DLL without that export
    NotDll,             // a Windows program, but an EXE, not a DLL
    NotWindowsProgram,  // no Windows program file at all
    Damaged,            // its headers or its export table lead outside the file
};

// Reads the file's PE headers and export table (PE32 and PE32+). Throws a Failure when the
// system cannot read them.
SelfRegistration ReadSelfRegistration(const ReadableFile& file);

}  // namespace glimforge
