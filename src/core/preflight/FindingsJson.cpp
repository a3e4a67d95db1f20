/*
 * Turns findings and the package totals into JSON objects that each fit on one line. FindingJson
 * fills an ordered object with a finding's fields, and Line writes that object compactly.
 */
#include "core/preflight/FindingsJson.h"

#include <nlohmann/json.hpp>

#include "core/preflight/FindingsText.h"

namespace glimforge {

namespace {

using Json = nlohmann::ordered_json;  // fields in the order a person reads them

Json FindingJson(const Finding& finding) {
    return {{"severity", SeverityName(finding.severity)},
            {"kind", KindName(finding.kind)},
            {"page", finding.page},
            {"source", finding.source},
            {"line", finding.line},
            {"reference", finding.reference},
            {"message", finding.message}};
}

// An indent of -1 gives the compact form with no line breaks, which keeps each object to one line.
std::string Line(const Json& object) {
    // Texts are UTF-8 by now; a stray byte is shown replaced rather than stop the output.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string FindingJsonLine(const Finding& finding) {
    return Line(FindingJson(finding));
}

std::string TotalsJsonLine(const PackageTotals& totals, const FindingCounts& counts) {
    // The totals line starts with the same seven fields as a finding, so a reader of finding lines
    // can read it too, and adds its counts after them.
    const Json line = {{"severity", SeverityName(Severity::Info)},
                       {"kind", "totals"},
                       {"page", kContentPage},
                       {"source", ""},
                       {"line", 0},
                       {"reference", ""},
                       {"message", TotalsLine(totals, counts)},
                       {"files", totals.files},
                       {"bytes", totals.bytes},
                       {"contentFiles", totals.contentFiles},
                       {"contentBytes", totals.contentBytes},
                       {"webAddresses", counts.webAddresses}};
    return Line(line);
}

}  // namespace glimforge
