#pragma once

#include <QString>

class QWidget;

namespace glimforge {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// What a message box is about, whatever its words: tests answer boxes by it.
enum class MessageId {
    CancelQuestion,
    NameRefused,
    DestinationRefused,
    DestinationMissing,
    DestinationNotCreated,
    DriveUnreadable,
    StartupRefused,
    ContentFileRefused,
    ContentListFull,
    CatalogueUnreadable,
    StepFailed,
    SetupKitCopyFailed,
    AnswersNotSaved,
    AnswersRefused,
    SetupNotStarted,
    DocumentNotShown,
    SiteSettingRefused,
};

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
