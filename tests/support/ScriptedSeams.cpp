/*
 * Test doubles for the window's seams. Each one answers from a queue the test filled beforehand
 * and records every call. A mismatch is reported through ADD_FAILURE rather than stopping the
 * test. An unexpected call gets a default answer, and each destructor reports whatever was queued
 * but never taken.
 */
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
    // Reached only for a value outside the enum's named ones.
    return "?";
}

std::string Describe(const Message& message) {
    return "#" + std::to_string(static_cast<int>(message.id)) + " [" + message.title.toStdString() + "] \"" +
           message.text.toStdString() + "\" (" +
           IconName(message.icon) + ", " + (message.buttons == MessageButtons::Ok ? "OK" : "Yes/No") + ")";
}

std::string Describe(const ExpectedMessage& message) {
    // The expected part of the text stands in the text's place, so a failure shows the part
    // sought.
    return Describe(Message{message.id, message.textPart, message.icon, message.buttons, message.title});
}

bool Matches(const ExpectedMessage& expected, const Message& shown) {
    // An empty textPart is contained in any text, so it matches whatever words the core chose; the
    // title must match exactly.
    return shown.id == expected.id && shown.text.contains(expected.textPart) && shown.icon == expected.icon &&
           shown.buttons == expected.buttons && shown.title == expected.title;
}

}  // namespace

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    for (const Expectation& expected : m_expected) {
        ADD_FAILURE() << "An expected message box never showed: " << Describe(expected.message);
    }
}

void ScriptedMessageBoxes::Expect(const ExpectedMessage& message, MessageAnswer answer) {
    m_expected.push_back({message, answer, nullptr});
}

void ScriptedMessageBoxes::Expect(const ExpectedMessage& message,
                                  std::function<void()> whileShown) {
    m_expected.push_back({message, MessageAnswer::Ok, std::move(whileShown)});
}

MessageAnswer ScriptedMessageBoxes::Show(QWidget*, const Message& message) {
    // Recorded before any check, so Shown() also lists unexpected and mismatched boxes, with the
    // hourglass as it was at that moment.
    m_shown.push_back({message, IsWaitPointerShown()});
    // OK for an OK box, No for a Yes/No box.
    const MessageAnswer fallback = message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    if (m_expected.empty()) {
        ADD_FAILURE() << "An unexpected message box showed: " << Describe(message);
        return fallback;
    }
    // Copied out before pop_front destroys the queue's front. A mismatch still uses up the
    // expectation, so later boxes are compared with the ones queued after it.
    const Expectation expected = m_expected.front();
    m_expected.pop_front();
    if (!Matches(expected.message, message)) {
        ADD_FAILURE() << "Expected the message box " << Describe(expected.message) << "\n  but saw "
                      << Describe(message);
        return fallback;
    }
    if (expected.whileShown) {
        // Runs before Show returns, while a real box would still be open; such an expectation
        // answers OK.
        expected.whileShown();
    }
    return expected.answer;
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    if (!m_choices.empty() || !m_saveChoices.empty()) {
        // Open and save choices are counted together.
        ADD_FAILURE() << m_choices.size() + m_saveChoices.size() << " chosen file(s) no dialog took";
    }
}

QStringList ScriptedFileDialogs::OpenFiles(QWidget*, const QString& sTitle, const QString& sFilter) {
    m_requests.push_back({sTitle, sFilter});
    if (m_choices.empty()) {
        ADD_FAILURE() << "An unexpected open-file dialog showed: " << sTitle.toStdString();
        // Empty, as a cancelled dialog returns.
        return {};
    }
    QStringList paths = m_choices.front();
    m_choices.pop_front();
    return paths;
}

QString ScriptedFileDialogs::SaveFile(QWidget*, const QString& sTitle, const QString& sSuggestedName,
                                     const QString& sFilter) {
    m_saveRequests.push_back({sTitle, sSuggestedName, sFilter});
    if (m_saveChoices.empty()) {
        ADD_FAILURE() << "An unexpected save dialog showed: " << sTitle.toStdString();
        return {};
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
    // Shown first, so the action works on a visible window and its closing can be seen.
    window.show();
    action(window);
    if (window.isVisible()) {
        ADD_FAILURE() << "The modal window " << window.objectName().toStdString() << " was left open";
        // Hidden so the window does not stay visible past this call.
        window.hide();
    }
}

ScriptedProcessStarter::~ScriptedProcessStarter() {
    if (!m_outcomes.empty()) {
        ADD_FAILURE() << m_outcomes.size() << " expected program start(s) never came";
    }
}

bool ScriptedProcessStarter::StartProgram(const QString& sProgramPath, QString& sFailure) {
    m_started.push_back(sProgramPath);
    if (m_outcomes.empty()) {
        ADD_FAILURE() << "An unexpected program start: " << sProgramPath.toStdString();
        // An unscripted start counts as started, with sFailure left as it was.
        return true;
    }
    sFailure = m_outcomes.front();
    m_outcomes.pop_front();
    // An empty outcome means the program started.
    return sFailure.isEmpty();
}

}  // namespace glimforge::test
