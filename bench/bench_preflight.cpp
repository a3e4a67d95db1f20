// The pre-flight check over a site of HTML pages of 20 KiB, each with 31 references:
// 24 to listed pictures, sounds and pages, 3 url()s in its style, its style sheet, one
// letter-case slip, one missing file and one web address; and 100 listed style sheets of
// about 2 KiB, each with 12 url()s and an @import of the next. Measured at 500, 2,000 and
// 8,000 pages. Goals: 2,000 pages with their style sheets in at most 1 s, and the time per
// page the same at every size (the check grows linearly).
// Hostile pages, each in at most 1 s and in linear time: one tag of 250,000 to 1,000,000
// attributes, and one style sheet of 25,000 to 100,000 url()s, as a listed .css file and
// as a <style> block. Beside each, the size at a quarter, so that the ratio shows the growth.
//
// Usage: bench_preflight [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/content/ContentFileRule.h"
#include "core/platform/FileSystem.h"
#include "core/preflight/ContentFileCheck.h"
#include "core/preflight/Finding.h"
#include "core/preflight/Preflight.h"
#include "support/AppFolderFixture.h"
#include "support/TempFolder.h"

namespace {

constexpr size_t kPageBytes = 20 * 1024;
constexpr int kPictures = 200;
constexpr int kSheets = 100;

const std::string kText =
    "<p>A quiet starry night over the hills: the moon drifts slowly to the west, a shooting star "
    "crosses now and then, and a window on the hill stays lit until the morning comes.</p>\n";

std::string Page(int iPage, int iPages) {
    std::string sPage =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Night "
        "sky</title>\n<link rel=\"stylesheet\" href=\"sheet" +
        std::to_string(iPage % kSheets) + ".css\">\n<style>\n  body { background: #050a24 url(sky" +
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

// A style sheet of about 2 KiB: an @import of the next sheet, then 12 rules with a url() each.
std::string Sheet(int iSheet) {
    std::string sSheet =
        "@import url(\"sheet" + std::to_string((iSheet + 1) % kSheets) + ".css\");\n";
    for (int i = 0; i < 12; ++i) {
        const int iTarget = (iSheet * 11 + i * 17) % kPictures;
        sSheet += ".star" + std::to_string(i) + " {\n  color: #fff;\n  margin: 0 auto;\n  " +
                  "background: #000 url('star" + std::to_string(iTarget) +
                  ".gif') no-repeat center;\n  /* a twinkling star of the night sky, drawn "
                  "small */\n}\n";
    }
    return sSheet;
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
        for (int i = 0; i < kSheets; ++i) {
            List("sheet" + std::to_string(i) + ".css", Sheet(i));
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
        iFindings = report.counts.All();
        benchmark::DoNotOptimize(iFindings);
    }
    state.counters["pages"] = static_cast<double>(state.range(0));
    state.counters["findings"] = static_cast<double>(iFindings);
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One listed file checked whole, as the check checks it: read, decoded, its references
// found and judged against a content list of one picture.
class HostileFile {
public:
    HostileFile(const std::string& sName, const std::string& sContent) {
        glimforge::test::WriteTextFile(m_folder / sName, sContent);
        m_file = {m_folder / sName, false};
        m_planned = {m_file.path, {}, glimforge::SizeOfFile(m_file.path), {}};
        m_listed.Add(m_folder / "moon.png");
    }

    size_t Check() const {
        size_t iFindings = 0;
        glimforge::CheckContentFile(m_file, m_planned, m_listed,
                                    [&](const glimforge::Finding&) { ++iFindings; });
        return iFindings;
    }

private:
    glimforge::test::TempFolder m_folder;
    glimforge::ContentFile m_file;
    glimforge::PlannedCopy m_planned;
    glimforge::ContentNameIndex m_listed;
};

void CheckOnce(benchmark::State& state, const HostileFile& file) {
    size_t iFindings = 0;
    for (auto _ : state) {
        iFindings = file.Check();
        benchmark::DoNotOptimize(iFindings);
    }
    state.counters["findings"] = static_cast<double>(iFindings);
}

// <img a0=x a1=x ... src="moon.png">: every attribute a name of its own.
void BM_OneTagOfManyAttributes(benchmark::State& state) {
    std::string sPage = "<!DOCTYPE html>\n<img";
    for (int64_t i = 0; i < state.range(0); ++i) {
        sPage += " a" + std::to_string(i) + "=x";
    }
    sPage += " src=\"moon.png\">\n";
    const HostileFile file("attributes.htm", sPage);
    CheckOnce(state, file);
    state.counters["bytes"] = static_cast<double>(sPage.size());
}

// A rule with a url() on each line, each naming a file of its own: a finding each.
std::string RulesOfUrls(int64_t iRules) {
    std::string sCss;
    for (int64_t i = 0; i < iRules; ++i) {
        sCss +=
            ".s" + std::to_string(i) + " { background: url(star" + std::to_string(i) + ".gif) }\n";
    }
    return sCss;
}

void BM_OneSheetOfManyUrls(benchmark::State& state) {
    const HostileFile file("stars.css", RulesOfUrls(state.range(0)));
    CheckOnce(state, file);
}

void BM_OneStyleBlockOfManyUrls(benchmark::State& state) {
    const HostileFile file(
        "stars.htm", "<!DOCTYPE html>\n<style>\n" + RulesOfUrls(state.range(0)) + "</style>\n");
    CheckOnce(state, file);
}

}  // namespace

BENCHMARK(BM_Preflight)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OneTagOfManyAttributes)
    ->Arg(250000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OneSheetOfManyUrls)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OneStyleBlockOfManyUrls)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
