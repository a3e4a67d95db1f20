#include "gui/seams/QtMessageBoxes.h"

#ifdef Q_OS_WIN
#include <QWidget>
#include <windows.h>
#else
#include <QMessageBox>
#endif

namespace glimforge {

namespace {

#ifdef Q_OS_WIN

UINT SystemIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
        case MessageIcon::Warning:
            return MB_ICONWARNING;
        case MessageIcon::Error:
            return MB_ICONERROR;
        case MessageIcon::Question:
            return MB_ICONQUESTION;
        case MessageIcon::None:
            break;
    }
    return 0;
}

const wchar_t* WideText(const QString& sText) {
    return reinterpret_cast<const wchar_t*>(sText.utf16());
}

// The system's own message box, with its sound and the buttons in the system's language.
bool PressedYes(QWidget* owner, const Message& message, bool bYesNo) {
    const HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    return MessageBoxW(ownerWindow, WideText(message.text), WideText(message.title),
                       SystemIcon(message.icon) | (bYesNo ? MB_YESNO : MB_OK)) == IDYES;
}

#else

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

bool PressedYes(QWidget* owner, const Message& message, bool bYesNo) {
    QString sText = message.text;
    sText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QtIcon(message.icon), message.title, sText,
                    bYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

#endif

}  // namespace

MessageAnswer QtMessageBoxes::Show(QWidget* owner, const Message& message) {
    const bool bYesNo = message.buttons == MessageButtons::YesNo;
    const bool bYes = PressedYes(owner, message, bYesNo);
    if (!bYesNo) {
        return MessageAnswer::Ok;
    }
    return bYes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace glimforge
