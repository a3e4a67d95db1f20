#include "gui/seams/SystemMessageBox.h"

#include <QMessageBox>
#include <QShowEvent>

#include "gui/seams/FramePlacement.h"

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

}  // namespace

bool ShowMessageBox(QWidget* owner, const Message& message, bool bYesNo) {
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

}  // namespace glimforge
