#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include "gui/seams/WaitPointer.h"

namespace glimforge::test {

namespace {

const char* IconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return "no icon";
        case MessageIcon::Information: return "information";
        case MessageIcon::Warning: return "warning";
        case MessageIcon::Error: return "error";
        case MessageIcon::Question: return "question";
    }
    return "?";
}

std::string Describe(const Message& message) {
    return "[" + message.title.toStdString() + "] \"" + message.text.toStdString() + "\" (" +
           IconName(message.icon) + ", " + (message.buttons == MessageButtons::Ok ? "OK" : "Yes/No") + ")";
}

bool Matches(const ExpectedMessage& expected, const Message& shown) {
    const bool bText = expected.bTextIsPart ? shown.text.contains(expected.message.text)
                                            : shown.text == expected.message.text;
    return bText && shown.icon == expected.message.icon && shown.buttons == expected.message.buttons &&
           shown.title == expected.message.title;
}

}  // namespace

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    for (const ExpectedMessage& expected : m_expected) {
        ADD_FAILURE() << "An expected message box never showed: " << Describe(expected.message);
    }
}

void ScriptedMessageBoxes::Expect(const Message& message, MessageAnswer answer) {
    m_expected.push_back({message, answer, false});
}

void ScriptedMessageBoxes::ExpectContaining(const Message& message, MessageAnswer answer) {
    m_expected.push_back({message, answer, true});
}

MessageAnswer ScriptedMessageBoxes::Show(QWidget*, const Message& message) {
    m_shown.push_back({message, IsWaitPointerShown()});
    const MessageAnswer fallback = message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    if (m_expected.empty()) {
        ADD_FAILURE() << "An unexpected message box showed: " << Describe(message);
        return fallback;
    }
    const ExpectedMessage expected = m_expected.front();
    m_expected.pop_front();
    if (!Matches(expected, message)) {
        ADD_FAILURE() << "Expected the message box " << Describe(expected.message) << "\n  but saw "
                      << Describe(message);
        return fallback;
    }
    return expected.answer;
}

QStringList ScriptedFileDialogs::OpenFiles(QWidget*, const QString& sTitle, const QString& sFilter) {
    m_requests.push_back({sTitle, sFilter});
    if (m_choices.empty()) {
        return {};  // as if cancelled
    }
    QStringList paths = m_choices.front();
    m_choices.pop_front();
    return paths;
}

QString ScriptedFileDialogs::SaveFile(QWidget*, const QString& sTitle, const QString& sSuggestedName,
                                     const QString& sFilter) {
    m_saveRequests.push_back({sTitle, sSuggestedName, sFilter});
    if (m_saveChoices.empty()) {
        return {};  // as if cancelled
    }
    const QString sPath = m_saveChoices.front();
    m_saveChoices.pop_front();
    return sPath;
}

ScriptedModalWindows::~ScriptedModalWindows() {
    if (!m_actions.empty()) {
        ADD_FAILURE() << m_actions.size() << " expected modal window(s) never showed";
    }
}

void ScriptedModalWindows::ShowModal(QDialog& window) {
    m_shown.push_back(window.objectName());
    if (m_actions.empty()) {
        ADD_FAILURE() << "An unexpected modal window showed: " << window.objectName().toStdString();
        return;
    }
    const Action action = std::move(m_actions.front());
    m_actions.pop_front();
    window.show();
    action(window);
    if (window.isVisible()) {
        ADD_FAILURE() << "The modal window " << window.objectName().toStdString() << " was left open";
        window.hide();
    }
}

bool ScriptedProcessStarter::StartProgram(const QString& sProgramPath, QString& sFailure) {
    m_started.push_back(sProgramPath);
    sFailure = m_sFailure;
    return m_sFailure.isEmpty();
}

}  // namespace glimforge::test
