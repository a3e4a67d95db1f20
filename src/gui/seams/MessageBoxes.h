#pragma once

#include <QString>

#include "core/checks/MessageId.h"

class QWidget;

namespace glimforge {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// One modal message box. Texts are exact, line breaks as CR LF.
struct Message {
    MessageId id;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString title = QStringLiteral("Glimforge");  // the application title
};

// Every message box of the system goes through here, so that tests can answer them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer Show(QWidget* owner, const Message& message) = 0;
};

}  // namespace glimforge
