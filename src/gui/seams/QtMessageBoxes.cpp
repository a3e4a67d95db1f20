#include "gui/seams/QtMessageBoxes.h"

#include <QMessageBox>

namespace glimforge {

namespace {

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

}  // namespace

MessageAnswer QtMessageBoxes::Show(QWidget* owner, const Message& message) {
    const bool bYesNo = message.buttons == MessageButtons::YesNo;
    QString sText = message.text;
    sText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QtIcon(message.icon), message.title, sText,
                    bYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    const int pressed = box.exec();
    if (!bYesNo) {
        return MessageAnswer::Ok;
    }
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace glimforge
