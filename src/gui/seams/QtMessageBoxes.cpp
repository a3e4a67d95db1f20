#include "gui/seams/QtMessageBoxes.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QMessageBox>
#include <QShowEvent>

#include "gui/seams/FramePlacement.h"
#endif

namespace glimforge {

namespace {

#ifdef Q_OS_WIN

UINT SystemIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return MB_ICONINFORMATION;
        case MessageIcon::Warning: return MB_ICONWARNING;
        case MessageIcon::Error: return MB_ICONERROR;
        case MessageIcon::Question: return MB_ICONQUESTION;
        case MessageIcon::None: break;
    }
    return 0;
}

const wchar_t* WideText(const QString& sText) {
    return reinterpret_cast<const wchar_t*>(sText.utf16());
}

// The system's own message box, centred on its owner, with its sound and the buttons in
// the system's language.
bool PressedYes(QWidget* owner, const Message& message, bool bYesNo) {
    const HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    return MessageBoxW(ownerWindow, WideText(message.text), WideText(message.title),
                       SystemIcon(message.icon) | (bYesNo ? MB_YESNO : MB_OK)) == IDYES;
}

#else

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A message box whose frame sits centred on its owner's, as the program's own windows do.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous()) {
            CentreFrameOnOwner(*this);
        }
    }
};

bool PressedYes(QWidget* owner, const Message& message, bool bYesNo) {
    QString sText = message.text;
    sText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    CentredMessageBox box(QtIcon(message.icon), message.title, sText,
                          bYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    if (owner) {
        box.setFont(owner->window()->font());  // the program's boxes read in its windows' face
    }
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
