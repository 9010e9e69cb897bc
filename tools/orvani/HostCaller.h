// HostCaller.h - calling the library's exports the way the host does.
#pragma once

#include "ExitCodes.h"
#include "HostLibrary.h"
#include "Suite.h"
#include "tw.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HostCaller {
public:
    // Sessions open `project` of the suite.
    HostCaller(const Suite& suite, std::string project);
    ~HostCaller();
    HostCaller(const HostCaller&) = delete;
    HostCaller& operator=(const HostCaller&) = delete;

    // Calls the export with the parameter arguments and returns its BOOL. Exports
    // that work on a session run in the caller's session, opened at the first such
    // call and ended when the caller goes. The texts the library sends to the
    // host's error report are printed on standard error.
    // A TRUE after which the library showed that the command did not do its work
    // (NotDoneWatch.h) is said on standard error and returned as false.
    bool Call(const std::string& exportName, const std::vector<std::string>& arguments);
    // The message that said so for the last call; nothing when it did its work or
    // answered FALSE.
    std::optional<unsigned> NotDone() const { return m_notDone; }

    // The long entry NAME of the result list the last call that has one handed back;
    // 0 when it has none.
    long ResultLong(const std::string& name) const;

    // A UsageError, with the names it may have been meant for, unless the host knows
    // an export of that name.
    static void CheckExportName(const std::string& exportName);

    // Ends the session, when one is open; TRUE when EOVRNExit said so.
    bool EndSession();

private:
    template <typename Function> Function* Resolve(const std::string& name) const;
    // Calls the export `name` as the host does. On 32-bit Windows an export that does
    // not leave the stack pointer where it found it is an error of the library (an
    // EnvironmentError), said instead of run past.
    template <typename Function, typename... Arguments>
    int Invoke(const std::string& name, Arguments... arguments) const;
    std::uintptr_t Session();
    bool Init(std::uintptr_t& session, TwParamList params, const std::string& name);
    void PrintHostErrors();

    const Suite& m_suite;
    std::string m_project;
    HostLibrary m_library;
    TwHostErrorHandle m_hReport;
    std::uintptr_t m_session = 0;
    std::optional<unsigned> m_notDone;
    std::vector<std::string> m_result; // "NAME=TEXT", "NAME:=NUMBER"
};
