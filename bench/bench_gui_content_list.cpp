// The content list at its largest, 32767 files, in the real wizard window (offscreen).
// Workloads and goals:
// - Adding one batch of 32767 distinct paths to an empty list: at most 0.5 s, and at
//   least 20 times faster than walking the whole list for every name, as the plain
//   duplicate check does (BM_AddBatchWalkingTheList, the same batch into the same list).
// - Entering page 5 with 32767 HTML files listed, which refills the five screen lists:
//   at most 0.5 s.
//
// Usage: bench_gui_content_list [Google Benchmark options]
#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <memory>

#include "core/content/ContentFileRule.h"
#include "core/content/FileNameOnly.h"
#include "gui/seams/QtSeams.h"
#include "core/platform/Text.h"
#include "support/AppFolderFixture.h"
#include "gui/wizard/frmSetup.h"
#include "gui/wizard/pages/ContentPage.h"
#include "gui/wizard/pages/ScreensPage.h"

namespace {

using glimforge::frmSetup;

QStringList DistinctHtmlPaths() {
    QStringList paths;
    for (int i = 0; i < glimforge::kMostContentFiles; ++i) {
        paths.push_back(QStringLiteral("/home/author/night sky/page %1.htm").arg(i, 5, 10, QLatin1Char('0')));
    }
    return paths;
}

// A fresh wizard window over an application folder, shown as the author sees it.
class Wizard {
public:
    Wizard() : m_window(m_seams.Get(), m_appFolder.Path()) { m_window.show(); }
    frmSetup& Window() { return m_window; }
    glimforge::ContentPage& Content() { return *m_window.findChild<glimforge::ContentPage*>(QStringLiteral("picInputs4")); }
    glimforge::ScreensPage& Screens() { return *m_window.findChild<glimforge::ScreensPage*>(QStringLiteral("picInputs5")); }
    QListWidget& ContentList() { return *m_window.findChild<QListWidget*>(QStringLiteral("lstFiles")); }

private:
    glimforge::test::AppFolderFixture m_appFolder;
    glimforge::QtSeams m_seams;
    frmSetup m_window;
};

// The duplicate check as plainly stated: every name is compared with the name of
// every entry already listed.
void AddWalkingTheList(QListWidget& list, const QStringList& paths) {
    for (const QString& sPath : paths) {
        const std::string sName = glimforge::FileNameOnly(sPath.toStdString());
        bool bListed = false;
        for (int i = 0; i < list.count() && !bListed; ++i) {
            bListed = glimforge::EqualsIgnoreCase(glimforge::FileNameOnly(list.item(i)->text().toStdString()), sName);
        }
        if (!bListed) {
            list.addItem(sPath);
        }
    }
}

template <typename AddBatch>
void TimeBatchIntoFreshWizards(benchmark::State& state, AddBatch addBatch) {
    const QStringList paths = DistinctHtmlPaths();
    for (auto _ : state) {
        state.PauseTiming();
        auto wizard = std::make_unique<Wizard>();
        state.ResumeTiming();
        addBatch(*wizard, paths);
        state.PauseTiming();
        if (wizard->ContentList().count() != paths.size()) {
            state.SkipWithError("not every path was listed");
        }
        wizard.reset();
        state.ResumeTiming();
    }
}

void BM_AddBatch(benchmark::State& state) {
    TimeBatchIntoFreshWizards(state, [](Wizard& wizard, const QStringList& paths) {
        wizard.Content().AddFilesToList(paths);
    });
}
BENCHMARK(BM_AddBatch)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AddBatchWalkingTheList(benchmark::State& state) {
    TimeBatchIntoFreshWizards(state, [](Wizard& wizard, const QStringList& paths) {
        AddWalkingTheList(wizard.ContentList(), paths);
    });
}
BENCHMARK(BM_AddBatchWalkingTheList)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EnterPageFive(benchmark::State& state) {
    Wizard wizard;
    wizard.Content().AddFilesToList(DistinctHtmlPaths());
    for (auto _ : state) {
        // What showing page 5 does: every answer collected, the screen lists refilled.
        wizard.Screens().Entering(wizard.Window().CollectAnswers());
    }
}
BENCHMARK(BM_EnterPageFive)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
