/*
 * Checks that each planted bad answer is refused under the same message id whether `--build`
 * judges it from an answers file or the wizard window meets it on its page. Each `kPlanted` row
 * carries two lambdas: `inAnswers` edits a baseline `PackageAnswers` that every page would take,
 * and `inWindow` types the same answer into the wizard's controls. The test first writes and
 * judges the answers file to learn the refusal id. It then expects exactly one message box with
 * that id, the row's icon and title and an Ok button, and drives the window. `SetUp` must run
 * first, because it writes the content file and the non-empty `full` folder that the rows point
 * at.
 */
#include <functional>
#include <sstream>

#include "core/answers/AnswersFileWriter.h"
#include "core/checks/Refusal.h"
#include "core/headless/RequestAnswers.h"
#include "core/platform/NativePath.h"
#include "support/WizardFixture.h"

namespace glimforge::test {
namespace {

// Declared ahead because the `std::function` members of `PlantedAnswer` name this fixture in their
// signatures before the class itself is defined.
class PageRefusalsTest;

// A bad answer of a page, planted once in an answers file and once in the window. Page 3's
// list ticks only its own entries and page 6 holds four truths, so the window cannot hold a
// bad answer of theirs.
struct PlantedAnswer {
    const char* name;
    MessageId id;
    MessageIcon icon;  // of the window's box
    QString title;
    // Takes the fixture as const so the lambda can read its paths (`full`, `unfitName`,
    // `elsewhere`) while it changes only the answers.
    std::function<void(const PageRefusalsTest&, PackageAnswers&)> inAnswers;
    std::function<void(PageRefusalsTest&)> inWindow;  // plants it and leaves the page or adds
};

// Lets googletest show a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const PlantedAnswer& planted, std::ostream* out) {
    *out << planted.name;
}

// The using-declarations make the fixture's helpers public, because the `kPlanted` lambdas call
// them from outside the class.
class PageRefusalsTest : public WizardFixture, public ::testing::WithParamInterface<PlantedAnswer> {
public:  // the table plants its answers from outside
    using WizardFixture::AddContentFiles;
    using WizardFixture::Click;
    using WizardFixture::GoToPage;
    using WizardFixture::SetText;

    void SetUp() override {
        WizardFixture::SetUp();
        WriteTextFile(index, "<p>Night</p>");
        // Writing a file into `full` makes it a folder that already holds something, which is what
        // the DestinationHoldsFiles row needs.
        WriteTextFile(JoinPath(full, "index.htm"), "a package of before");
    }

    // Answers that every page takes, with the bad one planted, as --build judges them.
    MessageId IdOfAnswersFileRefusal() const {
        PackageAnswers answers;
        answers.name = "Night Sky";
        answers.packageDirectory = packageDirectory;
        answers.contentFiles = {{index, false}};
        answers.screens.startup = "index.htm";
        // The row's edit runs after the baseline, so it replaces or adds just the one bad answer
        // and leaves every other answer acceptable.
        GetParam().inAnswers(*this, answers);
        const std::string sFile = workFolder / "answers.json";
        WriteAnswersFile(sFile, answers);
        std::ostringstream err;
        // The file goes through the same argument parsing as a real command line, so it is judged
        // just as `--build` would judge it.
        const ProgramRequest request = ReadProgramArguments({"--build", sFile});
        try {
            // A refusal is expected to throw `AnswerRefused`, and its id becomes the result.
            RequestAnswers(request, appFolder.Path(), err).Judged(true);
        } catch (const AnswerRefused& refusal) {
            return refusal.Id();
        }
        // If nothing was thrown, the failure is recorded and `AnswersRefused` is returned, so both
        // the id comparison and the window's expected box still have a value to work with.
        ADD_FAILURE() << "the answers file was taken";
        return MessageId::AnswersRefused;
    }

    const std::string index = JoinPath(workFolder / "content", "index.htm");
    // Same file name as `index` but in capitals and in another folder, so the two names differ
    // only in letter case.
    const std::string elsewhere = JoinPath(workFolder / "elsewhere", "INDEX.HTM");
    // The `?` is a character that Windows file names cannot contain.
    const std::string unfitName = JoinPath(workFolder / "content", "what?.htm");
    const std::string full = workFolder / "full";  // a folder that holds a file
};

// One rule set: the page's check refuses the answer under the same message, typed or given.
TEST_P(PageRefusalsTest, TheWindowAndAnAnswersFileRefuseUnderOneMessage) {
    const PlantedAnswer& planted = GetParam();
    const MessageId idInFile = IdOfAnswersFileRefusal();
    // The expected box below uses the file's id, so a mismatch in either path fails the test: here
    // for the file, and in `AllShown` for the window.
    EXPECT_EQ(idInFile, planted.id);

    OpenWizard();
    seams.messageBoxes.Expect({idInFile, planted.icon, MessageButtons::Ok, planted.title, QString()});
    planted.inWindow(*this);
    // Fails if the window never raised the expected box, for example when the bad answer was
    // accepted.
    EXPECT_TRUE(seams.messageBoxes.AllShown());
}

const QString kAppTitle = QStringLiteral("Glimforge");

const PlantedAnswer kPlanted[] = {
    {"NameTooShort", MessageId::NameRefused, MessageIcon::Information, kAppTitle,
     [](const PageRefusalsTest&, PackageAnswers& answers) { answers.name = " Stars "; },
     [](PageRefusalsTest& test) {
         // Leaving page 1 with Next is what makes the name check run.
         test.SetText("txtName", " Stars ");
         test.Click("cmdNext");
     }},
    {"DestinationHoldsFiles", MessageId::DestinationRefused, MessageIcon::Warning, kAppTitle,
     [](const PageRefusalsTest& test, PackageAnswers& answers) {
         answers.packageDirectory = test.full;
     },
     [](PageRefusalsTest& test) {
         test.GoToPage(Page::Destination);
         // The path is passed as text, just as an author would type it.
         test.SetText("txtSetupDest", QString::fromStdString(test.full));
         test.Click("cmdNext");
     }},
    {"ContentNameWindowsCannotHold", MessageId::ContentFileRefused, MessageIcon::Warning,
     QStringLiteral("Add"),
     [](const PageRefusalsTest& test, PackageAnswers& answers) {
         answers.contentFiles.push_back({test.unfitName, false});
     },
     [](PageRefusalsTest& test) {
         test.GoToPage(Page::Content);
         // The refusal comes from adding the file itself, so no Next click is needed.
         test.AddContentFiles({QString::fromStdString(test.unfitName)});
     }},
    {"ContentNameListedBefore", MessageId::ContentFileRefused, MessageIcon::Warning,
     QStringLiteral("Add"),
     [](const PageRefusalsTest& test, PackageAnswers& answers) {
         answers.contentFiles.push_back({test.elsewhere, false});
     },
     [](PageRefusalsTest& test) {
         test.GoToPage(Page::Content);
         // `index` is listed first, so `elsewhere`, whose name differs only in case, is the entry
         // that gets refused.
         test.AddContentFiles(
             {QString::fromStdString(test.index), QString::fromStdString(test.elsewhere)});
     }},
    {"StartupEntryNotListed", MessageId::StartupRefused, MessageIcon::Information, kAppTitle,
     [](const PageRefusalsTest&, PackageAnswers& answers) {
         // No content file has this name, so the startup entry names nothing that is listed.
         answers.screens.startup = "missing.htm";
     },
     [](PageRefusalsTest& test) {
         test.GoToPage(Page::Screens);
         test.SetText("cboStartup", "missing.htm");
         test.Click("cmdNext");
     }},
    {"LineBreakInAScreenEntry", MessageId::ScreenEntryRefused, MessageIcon::Warning, kAppTitle,
     [](const PageRefusalsTest&, PackageAnswers& answers) {
         answers.screens.preview = "preview.htm\n[Closing]";
     },
     [](PageRefusalsTest& test) {
         test.GoToPage(Page::Screens);
         // The startup screen is given a URL so that the startup check passes and only the line
         // break in the preview entry is refused.
         test.SetText("cboStartup", "http://example.com/night-sky/");
         test.SetText("cboPreview", "preview.htm\n[Closing]");
         test.Click("cmdNext");
     }},
};

// The name generator turns each row's `name` into the instantiated test's name.
INSTANTIATE_TEST_SUITE_P(Pages, PageRefusalsTest, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test
