#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/seams/Seams.h"

namespace glimforge::test {

// A message box a test expects: what it is about and how it looks. Its words are the
// core's, tested there; a test names a part of them only where the part is the point.
// A brace list names the fields in this order; those it leaves out keep their defaults.
struct ExpectedMessage {
    ExpectedMessage(MessageId idGiven, MessageIcon iconGiven = MessageIcon::None,
                    MessageButtons buttonsGiven = MessageButtons::Ok,
                    QString titleGiven = QStringLiteral("Glimforge"), QString textPartGiven = {})
        : id(idGiven),
          icon(iconGiven),
          buttons(buttonsGiven),
          title(std::move(titleGiven)),
          textPart(std::move(textPartGiven)) {}

    MessageId id;
    MessageIcon icon;
    MessageButtons buttons;
    QString title;
    QString textPart;  // when not empty, the shown text must hold it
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
    void Expect(const ExpectedMessage& message, MessageAnswer answer = MessageAnswer::Ok);
    // The same, and runs whileShown while the box shows: to look at the windows behind it.
    void Expect(const ExpectedMessage& message, std::function<void()> whileShown);
    MessageAnswer Show(QWidget* owner, const Message& message) override;
    const std::vector<ShownMessage>& Shown() const { return m_shown; }
    bool AllShown() const { return m_expected.empty(); }

private:
    struct Expectation {
        ExpectedMessage message;
        MessageAnswer answer;
        std::function<void()> whileShown;
    };
    std::deque<Expectation> m_expected;
    std::vector<ShownMessage> m_shown;
};

// Hands out the files a test chose, once per opening; an empty choice is a cancelled
// dialog. A dialog that opens with nothing queued fails the test, and so does a choice
// that no dialog took, when the object goes.
class ScriptedFileDialogs : public FileDialogs {
public:
    ~ScriptedFileDialogs() override;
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

class RecordingBrowser : public Browser {
public:
    void OpenDocument(const std::string& sDocument) override { m_opened.push_back(sDocument); }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

// Starts nothing: answers each start from a queue of expected outcomes (empty: it
// started; else the failure's description). An unexpected start fails the test, and
// so does an expected one that never came.
class ScriptedProcessStarter : public ProcessStarter {
public:
    ~ScriptedProcessStarter() override;
    void ExpectStart(const QString& sFailure = {}) { m_outcomes.push_back(sFailure); }
    bool StartProgram(const QString& sProgramPath, QString& sFailure) override;
    const QStringList& Started() const { return m_started; }

private:
    std::deque<QString> m_outcomes;
    QStringList m_started;
};

// One of each, for a window under test.
class ScriptedSeams {
public:
    Seams Get() { return {messageBoxes, fileDialogs, modalWindows, browser, processStarter}; }

    ScriptedMessageBoxes messageBoxes;
    ScriptedFileDialogs fileDialogs;
    ScriptedModalWindows modalWindows;
    RecordingBrowser browser;
    ScriptedProcessStarter processStarter;
};

}  // namespace glimforge::test
