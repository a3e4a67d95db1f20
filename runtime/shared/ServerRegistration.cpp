/*
 * Writes and removes the registry entries of an in-process COM server under
 * HKEY_LOCAL_MACHINE\Software\Classes. RegisterServer builds the keys and values for one class
 * from the module's path, the class identity, an optional ProgID and the control mark, then writes
 * them one by one. On the first failing write it calls UnregisterServer, which deletes the class's
 * key tree and then its ProgID tree.
 */
#include "shared/ServerRegistration.h"


#include <string>
#include <vector>

namespace glimvane {

namespace {

constexpr wchar_t kClassesKey[] = L"Software\\Classes\\";

std::wstring ClassIdText(const CLSID& classId) {
    wchar_t szText[40] = {};
    // The braced identity form is 38 characters plus a null, which fits in 40.
    StringFromGUID2(classId, szText, 40);
    return szText;
}

// Sets the named value (nullptr: the key's default) of a key under HKLM\Software\Classes,
// making the key.
LSTATUS SetText(const std::wstring& sKey, const wchar_t* pszName, const std::wstring& sValue) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, (kClassesKey + sKey).c_str(), 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        status = RegSetValueExW(key, pszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(sValue.c_str()),
                                static_cast<DWORD>((sValue.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    return status;
}

LSTATUS DeleteTree(const std::wstring& sKey) {
    const LSTATUS status = RegDeleteTreeW(HKEY_LOCAL_MACHINE, (kClassesKey + sKey).c_str());
    // An already absent tree counts as removed, so unregistering twice succeeds.
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

std::wstring ModulePath(HMODULE module) {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD dwLength = GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (dwLength == 0) {
            return L"";
        }
        // A length equal to the buffer size means the path was cut off, so the buffer doubles and
        // the call repeats.
        if (dwLength < buffer.size()) {
            return std::wstring(buffer.data(), dwLength);
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

HRESULT RegisterServer(const ServerClass& serverClass, HMODULE module) {
    const std::wstring sPath = ModulePath(module);
    if (sPath.empty()) {
        return HRESULT_FROM_WIN32(GetLastError());
    }
    const std::wstring sClassKey = L"CLSID\\" + ClassIdText(serverClass.classId);
    struct Entry {
        std::wstring sKey;
        const wchar_t* pszName;
        std::wstring sValue;
    };
    std::vector<Entry> entries = {
        {sClassKey, nullptr, serverClass.pszDescription},
        {sClassKey + L"\\InprocServer32", nullptr, sPath},
        {sClassKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
    };
    // With a ProgID, the class key points to it and the ProgID key points back to the class.
    if (serverClass.pszProgId != nullptr) {
        entries.push_back({sClassKey + L"\\ProgID", nullptr, serverClass.pszProgId});
        entries.push_back({serverClass.pszProgId, nullptr, serverClass.pszDescription});
        entries.push_back({std::wstring(serverClass.pszProgId) + L"\\CLSID", nullptr,
                           ClassIdText(serverClass.classId)});
    }
    if (serverClass.bControl) {
        entries.push_back({sClassKey + L"\\Control", nullptr, L""});
    }
    for (const Entry& entry : entries) {
        const LSTATUS status = SetText(entry.sKey, entry.pszName, entry.sValue);
        if (status != ERROR_SUCCESS) {
            UnregisterServer(serverClass);
            return HRESULT_FROM_WIN32(status);
        }
    }
    return S_OK;
}

HRESULT UnregisterServer(const ServerClass& serverClass) {
    LSTATUS status = DeleteTree(L"CLSID\\" + ClassIdText(serverClass.classId));
    // The ProgID tree is removed only when removing the class tree succeeded; the first error is
    // answered.
    if (status == ERROR_SUCCESS && serverClass.pszProgId != nullptr) {
        status = DeleteTree(serverClass.pszProgId);
    }
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(status);
}

HMODULE ThisModule() {
    HMODULE module = nullptr;
    // The address of this function lies in this module; with the reference count unchanged, no
    // FreeLibrary is owed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

}  // namespace glimvane
