#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gui/seams/Seams.h"

namespace glimforge::test {

// A message box a test expects, with the button the "author" presses.
struct ExpectedMessage {
    Message message;
    MessageAnswer answer = MessageAnswer::Ok;
    bool bTextIsPart = false;  // the text need only be part of the shown text
};

// A message box as it was shown.
struct ShownMessage {
    Message message;
    bool bWaitPointer;  // the hourglass was on while it showed
};

// Answers message boxes from a queue of expected ones. An unexpected box, or one
// that differs from the next expected, fails the test; so does an expected box
// that never came, when the object goes.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    ~ScriptedMessageBoxes() override;
    void Expect(const Message& message, MessageAnswer answer = MessageAnswer::Ok);
    void ExpectContaining(const Message& message, MessageAnswer answer = MessageAnswer::Ok);
    MessageAnswer Show(QWidget* owner, const Message& message) override;
    const std::vector<ShownMessage>& Shown() const { return m_shown; }
    bool AllShown() const { return m_expected.empty(); }

private:
    std::deque<ExpectedMessage> m_expected;
    std::vector<ShownMessage> m_shown;
};

// Hands out the files a test chose, once per opening; none when nothing is queued,
// as if the dialog was cancelled.
class ScriptedFileDialogs : public FileDialogs {
public:
    void Choose(const QStringList& paths) { m_choices.push_back(paths); }
    void ChooseSaveFile(const QString& sPath) { m_saveChoices.push_back(sPath); }
    QStringList OpenFiles(QWidget* owner, const QString& sTitle, const QString& sFilter) override;
    QString SaveFile(QWidget* owner, const QString& sTitle, const QString& sSuggestedName,
                     const QString& sFilter) override;
    const std::vector<QStringList>& Requests() const { return m_requests; }  // title and filter of each opening
    // Title, suggested name and filter of each save dialog.
    const std::vector<QStringList>& SaveRequests() const { return m_saveRequests; }

private:
    std::deque<QStringList> m_choices;
    std::vector<QStringList> m_requests;
    std::deque<QString> m_saveChoices;
    std::vector<QStringList> m_saveRequests;
};

// Works each modal window with the next queued action, which must close it.
class ScriptedModalWindows : public ModalWindows {
public:
    using Action = std::function<void(QDialog&)>;
    ~ScriptedModalWindows() override;
    void Expect(Action action) { m_actions.push_back(std::move(action)); }
    void ShowModal(QDialog& window) override;
    const QStringList& Shown() const { return m_shown; }  // object names of the windows shown

private:
    std::deque<Action> m_actions;
    QStringList m_shown;
};

class RecordingSharedUtilities : public SharedUtilities {
public:
    void OpenDocument(const std::string& sDocument) override { m_opened.push_back(sDocument); }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

class ScriptedProcessStarter : public ProcessStarter {
public:
    void FailWith(const QString& sFailure) { m_sFailure = sFailure; }
    bool StartProgram(const QString& sProgramPath, QString& sFailure) override;
    const QStringList& Started() const { return m_started; }

private:
    QString m_sFailure;
    QStringList m_started;
};

// One of each, for a window under test.
class ScriptedSeams {
public:
    Seams Get() { return {messageBoxes, fileDialogs, modalWindows, sharedUtilities, processStarter}; }

    ScriptedMessageBoxes messageBoxes;
    ScriptedFileDialogs fileDialogs;
    ScriptedModalWindows modalWindows;
    RecordingSharedUtilities sharedUtilities;
    ScriptedProcessStarter processStarter;
};

}  // namespace glimforge::test
