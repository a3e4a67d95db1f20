// The pre-flight check over a site of HTML pages of 20 KiB, each with 30 references:
// 24 to listed pictures, sounds and pages, 3 url()s in its style, one letter-case slip,
// one missing file and one web address. Measured at 500, 2,000 and 8,000 pages.
// Goals: 2,000 pages in at most 1 s, and the time per page the same at every size (the
// check grows linearly). For comparison, the straightforward way in the same run: each
// content file checked in turn on one thread.
//
// Usage: bench_preflight [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/content/ContentFileRule.h"
#include "core/platform/FileSystem.h"
#include "core/preflight/ContentFileCheck.h"
#include "core/preflight/Preflight.h"
#include "support/AppFolderFixture.h"
#include "support/TempFolder.h"

namespace {

constexpr size_t kPageBytes = 20 * 1024;
constexpr int kPictures = 200;

const std::string kText =
    "<p>A quiet starry night over the hills: the moon drifts slowly to the west, a shooting star "
    "crosses now and then, and a window on the hill stays lit until the morning comes.</p>\n";

std::string Page(int iPage, int iPages) {
    std::string sPage =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Night "
        "sky</title>\n<style>\n  body { background: #050a24 url(sky" +
        std::to_string(iPage % kPictures) + ".jpg); }\n  .moon { background: url('moon" +
        std::to_string((iPage + 1) % kPictures) + ".png'); }\n  .star { background: url(\"star" +
        std::to_string((iPage + 2) % kPictures) + ".gif\"); }\n</style>\n</head>\n<body>\n";
    const std::string sReferences[] = {
        "<img src=\"Moon" + std::to_string(iPage % kPictures) +
            ".png\" alt=\"\">\n",  // letter case
        "<img src=\"missing" + std::to_string(iPage) + ".png\" alt=\"\">\n",
        "<script src=\"https://example.com/stars.js\"></script>\n",
    };
    for (const std::string& sReference : sReferences) {
        sPage += kText + sReference;
    }
    for (int i = 0; i < 24; ++i) {
        const int iTarget = (iPage * 7 + i * 13) % kPictures;
        const std::string sReference =
            i % 4 == 0
                ? "<a href=\"page" + std::to_string((iPage + i) % iPages) + ".htm\">next</a>\n"
            : i % 4 == 1 ? "<embed src=\"chime" + std::to_string(iTarget) + ".wav\">\n"
                         : "<img src=\"moon" + std::to_string(iTarget) + ".png\" alt=\"\">\n";
        sPage += kText + sReference;
    }
    while (sPage.size() + kText.size() + 16 <= kPageBytes) {
        sPage += kText;
    }
    sPage += "</body></html>\n";
    return sPage + std::string(kPageBytes - sPage.size(), '\n');
}

// The site of a size, written once and kept for every benchmark that uses it.
class Site {
public:
    explicit Site(int iPages) {
        for (int i = 0; i < kPictures; ++i) {
            for (const std::string& sName :
                 {"moon" + std::to_string(i) + ".png", "sky" + std::to_string(i) + ".jpg",
                  "star" + std::to_string(i) + ".gif", "chime" + std::to_string(i) + ".wav"}) {
                List(sName, "picture or sound");
            }
        }
        for (int i = 0; i < iPages; ++i) {
            List("page" + std::to_string(i) + ".htm", Page(i, iPages));
        }
    }

    static const Site& OfSize(int iPages) {
        static std::map<int, std::unique_ptr<Site>> sites;
        std::unique_ptr<Site>& site = sites[iPages];
        if (!site) {
            site = std::make_unique<Site>(iPages);
        }
        return *site;
    }

    glimforge::PackageAnswers input;
    glimforge::test::AppFolderFixture appFolder;  // the setup kit the totals count

private:
    void List(const std::string& sName, const std::string& sContent) {
        glimforge::test::WriteTextFile(m_folder / sName, sContent);
        input.contentFiles.push_back({m_folder / sName, false});
    }

    glimforge::test::TempFolder m_folder;
};

void BM_Preflight(benchmark::State& state) {
    const Site& site = Site::OfSize(static_cast<int>(state.range(0)));
    size_t iFindings = 0;
    for (auto _ : state) {
        const glimforge::PreflightReport report = glimforge::RunPreflight(
            site.input, glimforge::PlanPackage(site.input, site.appFolder.Path()));
        iFindings = report.findings.size();
        benchmark::DoNotOptimize(iFindings);
    }
    state.counters["pages"] = static_cast<double>(state.range(0));
    state.counters["findings"] = static_cast<double>(iFindings);
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same pages checked one after the other on one thread, each file's size read in turn.
void BM_PagesInTurnOnOneThread(benchmark::State& state) {
    const Site& site = Site::OfSize(static_cast<int>(state.range(0)));
    glimforge::ContentNameIndex listed;
    for (const glimforge::ContentFile& file : site.input.contentFiles) {
        listed.Add(file.path);
    }
    for (auto _ : state) {
        size_t iFindings = 0;
        for (const glimforge::ContentFile& file : site.input.contentFiles) {
            const glimforge::PlannedCopy planned{file.path, {}, glimforge::SizeOfFile(file.path), {}};
            iFindings += glimforge::CheckContentFile(file, planned, listed).findings.size();
        }
        benchmark::DoNotOptimize(iFindings);
    }
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Preflight)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PagesInTurnOnOneThread)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
