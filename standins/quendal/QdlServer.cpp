// QdlServer.cpp - the function-chart tool's automation object.
#include "QdlServer.h"

#include "platform/Environment.h"

#include "ListFile.h"
#include "QuendalRequests.h"
#include "chart/ChartFile.h"

#include "platform/Exceptions.h"

namespace quendal {
namespace {

using platform::Variant;
using platform::VarType;
using Args = platform::DispatchArgs;
using namespace platform::paramtypes;

} // namespace

// The start code and reason stay readable through ErrorCode and ErrorReason only until the first
// method call, which clears them. A caller that wants to know how the start went has to read them
// before calling anything else.
QdlServer::QdlServer(Connection connection, QuendalCode startCode, std::string startReason,
                     bool showsWindow)
    : TableDispatch(Table()), m_session(std::move(connection)), m_lErrorCode(startCode),
      m_strErrorReason(std::move(startReason)) {
    // A failed start opens no window even when one is wanted, and neither does a tool bound
    // through a chart file, as QuendalBindFile passes false.
    if (startCode == done && showsWindow) {
        m_session.OpenWindow();
    }
}

// Sets all three results together, so that they describe the same call; a success is recorded here
// too, as done with two empty texts.
void QdlServer::Fail(QuendalCode code, const std::string& reason, const std::string& listFile) {
    m_lErrorCode = code;
    m_strErrorReason = reason;
    m_strListFile = listFile;
}

// Reports a failure asked for from outside instead of running the method. The request for this
// method must exist, as it is dereferenced unchecked; the handler built in Method tests for it
// first.
void QdlServer::FailOnRequest(const char* method) {
    const std::optional<RequestedFailure> requested = FailureRequestedFor(method);
    std::string listFile;
    std::string reason = requested->reason;
    // A list file needs a project folder to lie in, so without an object the request yields only
    // its code and reason.
    if (!requested->listFile.empty() && m_session.Connected().HasObject()) {
        try {
            listFile = WriteListFile(m_session.Connected().place.ProjectDir(), requested->listFile,
                                     std::string(method) +
                                         " failed.\nQDL Code: " + std::to_string(requested->code) +
                                         "\nReason: " + requested->reason + "\n");
        } catch (const QuendalFailure& failure) {
            // A list file that cannot be written does not replace the requested failure: its
            // message is added to the reason. "disk full" becomes "disk full; " and the message,
            // while an empty reason becomes the message alone.
            reason += (reason.empty() ? "" : "; ") + std::string(failure.what());
        }
    }
    Fail(requested->code, reason, listFile);
}

// Returns the path of the list file, or an empty text when there is no object or the file cannot
// be written. It lets no QuendalFailure out, because it runs inside a catch block of Method, where
// the format error still has to be recorded. An object FC1 gets qdllist\FC1.lst.
std::string QdlServer::ListFormatProblem(const std::string& reason) {
    if (!m_session.Connected().HasObject()) {
        return {};
    }
    try {
        return WriteListFile(m_session.Connected().place.ProjectDir(),
                             "qdllist\\" + m_session.Connected().place.object + ".lst",
                             "Quendal could not read a chart.\n" + reason + "\n");
    } catch (const QuendalFailure&) {
        return {};
    }
}

// Wraps a body so that its exceptions become the error results and a False answer. The three types
// caught below are the only ones translated; others pass on to whoever invoked the handler. The
// name is kept as a bare pointer, so it must outlive the table, as the string literals in Table
// do.
platform::DispatchMember QdlServer::Method(DISPID id, const char* name, std::vector<VarType> params,
                                           Body body) {
    auto handler = [this, name, body = std::move(body)](Args& args) {
        // Clears what the previous call left, so that a body only has to throw on failure and
        // needs no code for success.
        Fail(done, {}, {});
        // Tested before the body runs, so a requested failure leaves the session untouched.
        if (FailureRequestedFor(name)) {
            FailOnRequest(name);
            return Variant::Bool(false);
        }
        try {
            body(args);
            // Reached only when the body returned without throwing: the method's work is done, but
            // the caller has not had its answer yet.
            if (KillRequestedAfter(name)) {
                platform::AbortProcess();
            }
            return Variant::Bool(true);
        } catch (const QuendalFailure& failure) {
            Fail(failure.Code(), failure.what(), failure.ListFile());
        } catch (const ChartFormatError& error) {
            // Only a chart that is not in the form gets a list file; every other format problem is
            // reported as noChart with the message alone.
            const bool notInForm = error.Which() == ChartFormatError::Problem::notInForm;
            Fail(notInForm ? chartNotInForm : noChart, error.what(),
                 notInForm ? ListFormatProblem(error.what()) : std::string());
        } catch (const CFileException& e) {
            // One code and one text serve reads and writes alike, so the method name in front is
            // what tells where it happened.
            Fail(writeFailed,
                 std::string(name) + ": the file " + e.FileName() + " could not be read or written",
                 {});
        }
        return Variant::Bool(false);
    };
    return {id, name, DISPATCH_METHOD, std::move(params), std::move(handler)};
}

std::vector<platform::DispatchMember> QdlServer::Table() {
    // Properties bypass Method on purpose of their role: reading one does not clear the error
    // results, so ErrorCode, ErrorReason and ListFile can be read one after another.
    auto property = [](DISPID id, const char* name, std::function<Variant()> value) {
        return platform::DispatchMember{
            id, name, DISPATCH_PROPERTYGET, {}, [value = std::move(value)](Args&) {
                return value();
            }};
    };
    // Reads the session at the time of the call, so the text is the one left by the latest method
    // that set it.
    auto text = [this](DISPID id, const char* name,
                       const std::string& (ChartSession::*read)() const) {
        return platform::DispatchMember{id, name, DISPATCH_PROPERTYGET, {}, [this, read](Args&) {
                                            return Variant::String((m_session.*read)());
                                        }};
    };
    std::vector<platform::DispatchMember> table = {
        text(3, "SymbName", &ChartSession::SymbName),
        text(4, "SymbValue", &ChartSession::SymbValue),
        property(8, "ErrorCode", [this] { return Variant::Long(m_lErrorCode); }),
        property(9, "ErrorReason", [this] { return Variant::String(m_strErrorReason); }),
        property(10, "ListFile", [this] { return Variant::String(m_strListFile); }),
        text(16, "InstanceText", &ChartSession::InstanceText),
        text(17, "ElementKind", &ChartSession::ElementKind),
        Method(31, "PrintDocuments", {}, [this](Args&) { m_session.PrintDocuments(); }),
        Method(41, "InitializeTarget", {}, [this](Args&) { m_session.InitializeTarget(); }),
        Method(46, "GenerateCode", {}, [this](Args&) { m_session.GenerateCode(); }),
        Method(48, "GetSymbCountForNextTC", {L, RL, RI},
               [this](Args& a) {
                   // The end of the walk is not a failure: the method still answers True, with
                   // instance and count both 0. The next call with element 0 starts again at the
                   // first instance.
                   m_session.GetSymbCountForNextTC(a[0].AsLong(), a[1].RefLong(), a[2].RefShort());
               }),
        Method(49, "GetNextSymbolInformation", {L, RI},
               [this](Args& a) {
                   // The name and value are fetched through SymbName and SymbValue before the next
                   // call overwrites them. For two symbols the flag goes 1, 1, 0, and the call
                   // after that starts over with the first.
                   m_session.GetNextSymbolInformation(a[0].AsLong(), a[1].RefShort());
               }),
        Method(50, "SetOneSymbolValue", {L, S, S},
               [this](Args& a) {
                   m_session.SetOneSymbolValue(a[0].AsLong(), a[1].AsString(), a[2].AsString());
               }),
        Method(51, "StoreTC", {RL, B},
               [this](Args& a) { m_session.StoreTC(a[0].RefLong(), a[1].AsBool()); }),
        Method(52, "SaveODB", {}, [this](Args&) { m_session.SaveODB(); }),
        Method(62, "CreateElement", {L, S, S, S, S, S, S, B, S, B},
               [this](Args& a) {
                   // Of the ten arguments, 0 to 3, 6 and 7 are passed on, hence the jump in the
                   // indexes.
                   m_session.CreateElement(a[0].AsLong(), a[1].AsString(), a[2].AsString(),
                                           a[3].AsString(), a[6].AsString(), a[7].AsBool());
               }),
        Method(63, "BuildSymbolContext", {S, S, RI, RL},
               [this](Args& a) {
                   // The handle returned counts up from 1000000000, and the symbol methods take it
                   // in place of an instance id.
                   m_session.BuildSymbolContext(a[0].AsString(), a[1].AsString(), a[2].RefShort(),
                                                a[3].RefLong());
               }),
        Method(64, "FindInstance", {S, I, RL, RI},
               [this](Args& a) {
                   m_session.FindInstance(a[0].AsString(), a[1].AsShort(), a[2].RefLong(),
                                          a[3].RefShort());
               }),
        Method(65, "DeleteInstance", {L},
               [this](Args& a) { m_session.DeleteInstance(a[0].AsLong()); }),
        Method(66, "EvaluateDropLocation", {L, L},
               [this](Args& a) { m_session.EvaluateDropLocation(a[0].AsLong(), a[1].AsLong()); }),
        Method(67, "UpdateInstanceName", {L, S},
               [this](Args& a) { m_session.UpdateInstanceName(a[0].AsLong(), a[1].AsString()); }),
        Method(68, "OpenInstance", {L}, [this](Args& a) { m_session.OpenInstance(a[0].AsLong()); }),
        Method(69, "PrepareSaveODB", {}, [this](Args&) { m_session.PrepareSaveODB(); }),
        Method(70, "VirtualConnectionsInNM", {B},
               [this](Args& a) { m_session.VirtualConnectionsInNM(a[0].AsBool()); }),
        Method(71, "KeepPCDBConnAsVirtConn", {B},
               [this](Args& a) { m_session.KeepPCDBConnAsVirtConn(a[0].AsBool()); }),
        Method(73, "QueryElementKind", {S, S},
               [this](Args& a) { m_session.QueryElementKind(a[0].AsString(), a[1].AsString()); }),
        Method(74, "AcquireLock", {},
               [this](Args&) {
                   // A holder named by request is reported before the real lock is tried. The
                   // throw is caught in Method like that of any other failure, so the caller sees
                   // lockedByOther and a False answer.
                   if (const std::string user = UserHoldingLockOnRequest(); !user.empty()) {
                       throw QuendalFailure(lockedByOther, "The project " +
                                                               m_session.Connected().place.project +
                                                               " is locked by " + user + ".");
                   }
                   m_session.AcquireLock();
               }),
        Method(75, "ExitAutomation", {}, [this](Args&) { m_session.ExitAutomation(); }),
        Method(76, "DefaultSymbolValues", {B},
               [this](Args& a) { m_session.DefaultSymbolValues(a[0].AsBool()); }),
        Method(105, "SetPCPageBreak", {L, I, S, S},
               [this](Args& a) {
                   m_session.SetPCPageBreak(a[0].AsLong(), a[1].AsShort(), a[2].AsString(),
                                            a[3].AsString());
               }),
    };
    // Five properties share one name and differ by id: 11 reads descriptor 0 and 15 reads
    // descriptor 4. The range must match the array of five in ChartSession, whose at() throws
    // beyond it, and property handlers catch nothing.
    for (DISPID id = 11; id <= 15; ++id) {
        const std::size_t index = static_cast<std::size_t>(id - 11);
        table.push_back(property(id, "DropDescriptor", [this, index] {
            return Variant::String(m_session.DropDescriptor(index));
        }));
    }
    return table;
}

} // namespace quendal
