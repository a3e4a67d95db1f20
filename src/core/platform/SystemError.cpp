#include "core/platform/SystemError.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "core/platform/NativePath.h"
#endif

namespace glimforge {

namespace {

std::string Capitalised(std::string sText) {
    if (!sText.empty() && sText[0] >= 'a' && sText[0] <= 'z') {
        sText[0] = static_cast<char>(sText[0] - 'a' + 'A');
    }
    while (!sText.empty() &&
           (sText.back() == '\n' || sText.back() == '\r' || sText.back() == '.')) {
        sText.pop_back();
    }
    return sText;
}

}  // namespace

std::string ErrnoText(int iNumber) {
    return iNumber == 0 ? "The system gave no reason"
                        : Capitalised(std::generic_category().message(iNumber));
}

std::string ErrorCodeText(const std::error_code& error) {
    return Capitalised(error.message());
}

#ifdef _WIN32

std::string WindowsErrorText(unsigned long iNumber) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, iNumber, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::wstring message(buffer, length);
    LocalFree(buffer);
    return Capitalised(FromNativePath(std::filesystem::path(message)));
}

#endif

}  // namespace glimforge
