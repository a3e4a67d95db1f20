/*
 * Shows the message with MessageBoxW, owned by the owner's top-level window, with the icon and the
 * button choice turned into MB_ flags. Only IDYES counts as true, so an Ok box always gives false.
 */
#include "gui/seams/SystemMessageBox.h"

#include <windows.h>

#include <QWidget>

namespace glimforge {

namespace {

UINT SystemIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return MB_ICONINFORMATION;
        case MessageIcon::Warning: return MB_ICONWARNING;
        case MessageIcon::Error: return MB_ICONERROR;
        case MessageIcon::Question: return MB_ICONQUESTION;
        case MessageIcon::None: break;
    }
    // None gives 0, which adds no icon flag to the style.
    return 0;
}

const wchar_t* WideText(const QString& sText) {
    // The pointer is into the QString's own buffer and stays valid only while that text lives; the
    // message's texts outlive the MessageBoxW call.
    return reinterpret_cast<const wchar_t*>(sText.utf16());
}

}  // namespace

bool ShowMessageBox(QWidget* owner, const Message& message, bool bYesNo) {
    const HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    return MessageBoxW(ownerWindow, WideText(message.text), WideText(message.title),
                       SystemIcon(message.icon) | (bYesNo ? MB_YESNO : MB_OK)) == IDYES;
}

}  // namespace glimforge
