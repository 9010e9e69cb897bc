// HostCaller.cpp - the host's side of every kind of export call.
#include "HostCaller.h"

#include "ExportKinds.h"
#include "HostParams.h"
#include "NotDoneWatch.h"
#include "Progress.h"
#include "Suggestions.h"
#include "platform/ModuleImage.h"
#include "tarnway/HostReport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// The exports' calling convention: standard call on 32-bit Windows.
using InitFunction = int PLATFORM_STDCALL(std::uintptr_t*, std::uint32_t, TwParamList);
using ExitFunction = int PLATFORM_STDCALL(std::uintptr_t);
using SessionFunction = int PLATFORM_STDCALL(std::uintptr_t, TwParamList);
using ProjectFunction = int PLATFORM_STDCALL(std::uint32_t, TwParamList, std::uintptr_t);
using ResultFunction = int PLATFORM_STDCALL(std::uintptr_t, TwParamList, TwParamList);
using ImportFunction = int PLATFORM_STDCALL(std::uintptr_t, std::uintptr_t, TwParamList);
using UnusedFunction = int PLATFORM_STDCALL(std::uintptr_t, std::uintptr_t, std::uintptr_t);

// One line per entry; a record of the list ("LIST" = "{" ... "LIST" = "}") on one
// line, in braces.
void PrintResultList(const std::vector<std::string>& result) {
    // Clears the progress line first, so that the results do not land on it; an empty list leaves
    // it standing.
    if (!result.empty()) {
        ClearProgressLine();
    }
    std::string record;
    bool inRecord = false;
    for (const auto& entry : result) {
        // The entries "ID:=7", "LIST={", "NAME=K1", "PREFIX==", "LIST=}" come out as two lines:
        // "result: ID:=7" and "result: {NAME=K1 PREFIX==}". A "LIST=}" with no record open is
        // printed like an ordinary entry.
        if (entry == "LIST={") {
            inRecord = true;
            record.clear();
        } else if (entry == "LIST=}" && inRecord) {
            std::cout << "result: {" << record << "}\n";
            inRecord = false;
        } else if (inRecord) {
            record += (record.empty() ? "" : " ") + entry;
        } else {
            std::cout << "result: " << entry << "\n";
        }
    }
    // A record that was never closed is still printed, without its closing brace, so that the
    // entries gathered for it are not lost.
    if (inRecord) {
        std::cout << "result: {" << record << "\n";
    }
}

} // namespace

// Members are set up in the order of their declaration: the library is loaded before the report is
// opened, so a failed load leaves no report behind. The suite is held by reference and must
// outlive this object.
HostCaller::HostCaller(const Suite& suite, std::string project)
    : m_suite(suite), m_project(std::move(project)), m_hReport(tarnway::OpenReport()) {}

// The session has to end first: EOVRNEXIT is called through m_library, and what it reports is
// fetched from m_hReport. The library is unloaded only after this body, when the members go.
HostCaller::~HostCaller() {
    EndSession();
    tarnway::CloseReport(m_hReport);
}

// A person may write an export as it is declared ("EOVRNOpen"); the host then looks
// it up by its upper-case name, as it would have been written there.
template <typename Function> Function* HostCaller::Resolve(const std::string& name) const {
    void* address = m_library.Resolve(name);
    // The exact spelling is tried first. Names that begin with '_' or '?' are decorated names, in
    // which case matters, so they get no second try in upper case.
    if (!address && !name.empty() && name.front() != '_' && name.front() != '?') {
        std::string upper = name;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        address = m_library.Resolve(upper);
    }
    if (!address) {
        // The message gives the name as the caller wrote it, not its upper-case form.
        throw EnvironmentError("the library " + m_library.File() + " exports no \"" + name + "\"");
    }
    return reinterpret_cast<Function*>(address);
}

// The export writes its handle to `session`, which may be set even when the answer is FALSE. Both
// callers therefore test the handle itself, not the result, to decide whether EOVRNEXIT is due.
bool HostCaller::Init(std::uintptr_t& session, TwParamList params, const std::string& name) {
    const int result = Resolve<InitFunction>(name)(&session, m_hReport, params);
    PrintHostErrors();
    return result != 0;
}

// Opens the session at the first use and hands back the same handle until EndSession; 0 stands for
// no session. After a failed opening m_session is still 0, so the next call tries again.
std::uintptr_t HostCaller::Session() {
    if (m_session == 0) {
        TwList params(HostParams(m_suite.SessionParameters(m_project)));
        std::uintptr_t session = 0;
        const bool opened = Init(session, params.Get(), "EOVRNINIT");
        if (!opened) {
            // The host owns the object EOVRNInit made, also when it failed.
            if (session != 0) {
                Resolve<ExitFunction>("EOVRNEXIT")(session);
            }
            throw SessionNotOpened("the session could not be opened (EOVRNInit said FALSE)");
        }
        m_session = session;
    }
    return m_session;
}

bool HostCaller::EndSession() {
    if (m_session == 0) {
        return false;
    }
    // The handle is forgotten before the call, so that an EOVRNEXIT that cannot be resolved or
    // answers FALSE is not tried again by the destructor.
    const std::uintptr_t session = m_session;
    m_session = 0;
    const bool ended = Resolve<ExitFunction>("EOVRNEXIT")(session) != 0;
    PrintHostErrors();
    return ended;
}

void HostCaller::CheckExportName(const std::string& exportName) {
    if (!KindOfExport(exportName)) {
        std::vector<std::string> names;
        for (const auto& usage : ExportUsages()) {
            names.push_back(usage.name);
        }
        throw UsageError("unknown export \"" + exportName + "\"." + DidYouMean(exportName, names) +
                         " `orvani call --help` lists them.");
    }
}

bool HostCaller::Call(const std::string& exportName, const std::vector<std::string>& arguments) {
    // Throws for an unknown name, which is what allows `*kind` to be read below without a test.
    CheckExportName(exportName);
    const auto kind = KindOfExport(exportName);
    // Only these two kinds start from the suite's session parameters, as Session() does; the
    // others start from an empty set. The caller's arguments are applied afterwards.
    HostParams hostParams = *kind == ExportKind::init || *kind == ExportKind::project
                                ? HostParams(m_suite.SessionParameters(m_project))
                                : HostParams();
    try {
        hostParams.Apply(arguments);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }
    TwList params(hostParams);
    int result = 0;
    // Set up before the switch, so that it is in place when the export runs, and also when
    // Session() has to open a session on the way.
    const NotDoneWatch watch;
    switch (*kind) {
    case ExportKind::init: {
        // A session of its own, apart from m_session: it is ended at once, and the result stays
        // that of the init call.
        std::uintptr_t session = 0;
        result = Init(session, params.Get(), exportName);
        if (session != 0) {
            Resolve<ExitFunction>("EOVRNEXIT")(session);
        }
        break;
    }
    case ExportKind::exit:
        // Opens a session when none is open, so that EndSession has one to end; without it the
        // answer would be FALSE with no call made.
        Session();
        result = EndSession();
        break;
    case ExportKind::session:
        // The export is resolved before the arguments are evaluated, so a missing export is
        // reported without a session being opened for it.
        result = Resolve<SessionFunction>(exportName)(Session(), params.Get());
        break;
    case ExportKind::project:
        result = Resolve<ProjectFunction>(exportName)(m_hReport, params.Get(), 0);
        break;
    case ExportKind::exportObjects: {
        TwList output;
        result = Resolve<ResultFunction>(exportName)(Session(), params.Get(), output.Get());
        // The list is copied into m_result, also after FALSE, because `output` ends with this
        // block. Kinds without a result list leave the earlier m_result in place for ResultLong.
        m_result = output.Describe();
        PrintResultList(m_result);
        break;
    }
    case ExportKind::import: {
        TwList output;
        result = Resolve<ImportFunction>(exportName)(0, 0, output.Get());
        m_result = output.Describe();
        PrintResultList(m_result);
        break;
    }
    case ExportKind::unused:
        result = Resolve<UnusedFunction>(exportName)(0, 0, 0);
        break;
    }
    PrintHostErrors();
    // The watch is asked only after TRUE; a plain FALSE clears m_notDone, so NotDone() tells the
    // two kinds of failure apart.
    m_notDone = result != 0 ? watch.NotDone() : std::nullopt;
    if (m_notDone) {
        std::fprintf(stderr, "orvani: %s answered TRUE, but did not do its work (message #%05u)\n",
                     exportName.c_str(), *m_notDone);
        return false;
    }
    return result != 0;
}

long HostCaller::ResultLong(const std::string& name) const {
    // For the name ID the prefix is "ID:=": the entry "ID:=17" gives 17, while the text entry
    // "ID=17" does not match. The first match counts, and a value that is no number reads as 0,
    // the same as a missing entry.
    const std::string prefix = name + ":=";
    for (const auto& entry : m_result) {
        if (entry.rfind(prefix, 0) == 0) {
            return std::strtol(entry.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return 0;
}

void HostCaller::PrintHostErrors() {
    const auto report = tarnway::TakeReport(m_hReport);
    if (!report.empty()) {
        ClearProgressLine();
    }
    for (const auto& text : report) {
        std::cerr << "host report: " << text << "\n";
    }
}
