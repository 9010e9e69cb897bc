// HostReport.cpp - the process-wide registry of host error reports and the two
// calls through which an aspect system writes to them.
#include "tarnway/HostReport.h"

#include <map>
#include <mutex>
#include <new>
#include <string>
#include <utility>

namespace tarnway {
namespace {

struct Reports {
    std::mutex lock;
    TwHostErrorHandle last = 0;
    std::map<TwHostErrorHandle, std::vector<std::string>> texts;
};

Reports& TheReports() {
    static Reports reports;
    return reports;
}

void AddText(TwHostErrorHandle report, std::string text) {
    auto& reports = TheReports();
    std::lock_guard guard(reports.lock);
    const auto found = reports.texts.find(report);
    if (found != reports.texts.end()) {
        found->second.push_back(std::move(text));
    }
}

} // namespace

TwHostErrorHandle OpenReport() {
    auto& reports = TheReports();
    std::lock_guard guard(reports.lock);
    reports.texts[++reports.last];
    return reports.last;
}

std::vector<std::string> TakeReport(TwHostErrorHandle report) {
    auto& reports = TheReports();
    std::lock_guard guard(reports.lock);
    const auto found = reports.texts.find(report);
    if (found == reports.texts.end()) {
        return {};
    }
    return std::exchange(found->second, {});
}

void CloseReport(TwHostErrorHandle report) {
    auto& reports = TheReports();
    std::lock_guard guard(reports.lock);
    reports.texts.erase(report);
}

} // namespace tarnway

void TwErrorSet(TwHostErrorHandle hostError, const char* system, TwLong number, const char* text) {
    try {
        tarnway::AddText(hostError, std::string(system ? system : "") + " " +
                                        std::to_string(number) + ": " + (text ? text : ""));
    } catch (const std::bad_alloc&) {
        // The report cannot grow; the call has no way to say so.
    }
}

void TwErrorTextSet(TwHostErrorHandle hostError, const char* text) {
    try {
        tarnway::AddText(hostError, text ? text : "");
    } catch (const std::bad_alloc&) {
        // As above.
    }
}
