// ProjectAdminServer.cpp - the Varnel project administration server.
#include "ProjectAdminServer.h"

#include "platform/MessageBox.h"

#include "VarnelFailure.h"
#include "VarnelRequests.h"
#include "VarnelStore.h"

#include "chart/ChartWindow.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

namespace varnel {
namespace {

using platform::Variant;
using platform::VarType;
using Args = platform::DispatchArgs;
using platform::paramtypes::L;
using platform::paramtypes::S;
// Answers automation calls on projects and their nodes, circuits and type circuits through a table
// of members built once at construction. Method wraps a table entry's body in a shared handler,
// which may turn the call down beforehand, runs the body, and reduces the outcome to a boolean and
// a code in m_lLastError. The bodies build a ProjectTree from the leading arguments, check or
// change it, and often report what they did. Callers read LastError, LastObjectName and
// LastCopyName after a call, before a later one overwrites them.
constexpr const char* kTitle = "Varnel";

// The constructor takes the pair in the opposite order to the call: with projectAt 0 it gets
// args[1], then args[0]. CopyObject's target uses projectAt 3, hence args[4], then args[3].
ProjectTree TreeOf(const Args& args, std::size_t projectAt = 0) {
    return ProjectTree(args[projectAt + 1].AsString(), args[projectAt].AsString());
}

std::vector<std::string> StringsFrom(const Args& args, std::size_t first) {
    std::vector<std::string> values;
    for (std::size_t i = first; i < args.size(); ++i) {
        values.push_back(args[i].AsString());
    }
    return values;
}

std::string Joined(const std::vector<std::string>& names, const char* separator) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : separator) + name;
    }
    return text;
}

std::string ObjectTitle(ObjectKind kind, const std::string& name, const ProjectTree& tree) {
    return std::string(KindWord(kind)) + " " + name + " of project " + tree.Project();
}

// The views of an object by type number: 0 is the project itself.
void ReportObjectView(const Args& args, const char* view) {
    const ProjectTree tree = TreeOf(args);
    const LONG type = args[3].AsLong();
    // Type 0 is settled before KindOf is asked, and the object name in args[2] is then not looked
    // at.
    if (type == 0) {
        tree.RequireExists();
        Report(kTitle, std::string(view) + " of project " + tree.Project());
        return;
    }
    const ObjectKind kind = KindOf(type);
    tree.RequireObject(kind, args[2].AsString());
    Report(kTitle, std::string(view) + " of " + ObjectTitle(kind, args[2].AsString(), tree));
}

void ReportNodeView(const Args& args, const char* view) {
    const ProjectTree tree = TreeOf(args);
    tree.RequireObject(ObjectKind::node, args[2].AsString());
    Report(kTitle,
           std::string(view) + " of " + ObjectTitle(ObjectKind::node, args[2].AsString(), tree));
}

void ReportProjectView(const Args& args, const char* view) {
    const ProjectTree tree = TreeOf(args);
    tree.RequireExists();
    Report(kTitle, std::string(view) + " of project " + tree.Project());
}

// This call carries no object name, so the type number sits in args[2], not in args[3] as in the
// calls that name an object.
void PrintList(const Args& args) {
    const ProjectTree tree = TreeOf(args);
    const ObjectKind kind = KindOf(args[2].AsLong());
    tree.RequireExists();
    Report(kTitle, "Printed the " + std::string(KindWord(kind)) + " list of project " +
                       tree.Project() + ":\n" + Joined(tree.Objects(kind), "\n"));
}

void ShowFile(const Args& args) {
    const std::string& path = args[0].AsString();
    // An empty path, a missing file and a directory all end as objectNotFound; a CFileException
    // from the read itself becomes fileFailure in Method.
    if (path.empty() || !platform::FileExists(path) || platform::DirectoryExists(path)) {
        throw VarnelFailure(objectNotFound, "no file " + path);
    }
    const std::vector<std::uint8_t> content = platform::ReadWholeFile(path);
    Report("Varnel Editor - " + path, std::string(content.begin(), content.end()));
}

void UpdateQdlData(Args& args) {
    const ProjectTree tree = TreeOf(args);
    tree.RequireExists();
    // The last two arguments are the caller's own strings, filled with comma-separated names:
    // nodes N1 and N2 give "N1,N2", no nodes give "". They are written after RequireExists, so a
    // failure there leaves them as they came.
    args[2].RefString() = Joined(tree.Objects(ObjectKind::node), ",");
    args[3].RefString() = Joined(tree.Objects(ObjectKind::circuit), ",");
    Report(kTitle, "Quendal data of project " + tree.Project() + " updated.\nNodes: " +
                       args[2].RefString() + "\nCircuits: " + args[3].RefString());
}

// CopyObject's work; the name of the object it made. Empty source arguments attach
// an object that is in the target project already; type 0 is the project itself.
std::string CopyNamed(const Args& args) {
    const ProjectTree target = TreeOf(args, 3);
    const std::string& sourceObject = args[2].AsString();
    const bool attach =
        args[0].AsString().empty() && args[1].AsString().empty() && sourceObject.empty();
    const LONG type = args[6].AsLong();
    if (type == 0) {
        target.RequireExists();
        // When attaching, the source arguments are empty and name no project that could be
        // checked.
        if (!attach) {
            TreeOf(args).RequireExists();
        }
        return target.Project();
    }
    const ObjectKind kind = KindOf(type);
    // An empty new name keeps the source's: "K1" with "" gives "K1", with "K2" gives "K2". When
    // attaching, the source name is empty too, so args[5] has to name the object.
    const std::string name = args[5].AsString().empty() ? sourceObject : args[5].AsString();
    if (attach) {
        target.RequireObject(kind, name);
    } else {
        CopyObject(TreeOf(args), sourceObject, target, name, kind);
    }
    return name;
}

// A function chart opens in Quendal, whose window stays open for the user (and is
// where circuits are dropped).
void OpenChartWindow(const std::string& project, ObjectKind kind, const std::string& object) {
    // The last branch takes every kind other than node and circuit, so a kind added to ObjectKind
    // needs its own branch here.
    quendal::OpenChartWindow(kind == ObjectKind::node      ? quendal::ChartKind::node
                             : kind == ObjectKind::circuit ? quendal::ChartKind::circuit
                                                           : quendal::ChartKind::typeCircuit,
                             project, object);
}

// The tool tells its user itself why an operation failed; the caller only learns
// that it did, through LastError.
void ShowFailure(const std::string& reason) {
    MessageBoxA(nullptr, reason.c_str(), "Varnel", MB_OK | MB_ICONSTOP);
}

} // namespace

// Table runs to supply the base's argument, before this class's own members are initialised. Its
// closures therefore keep only the object's address and those of its strings, and read the values
// when a call arrives.
ProjectAdminServer::ProjectAdminServer() : TableDispatch(Table()) {}

// The handler keeps the name pointer, not a copy, so the name must live as long as the table;
// string literals do. `made` is the string in which the body leaves the name of its result, or
// null if it leaves none. Exceptions other than the two caught types pass through to the dispatch
// layer.
platform::DispatchMember ProjectAdminServer::Method(DISPID id, const char* name,
                                                    std::vector<VarType> params, Body body,
                                                    std::string* made) {
    auto handler = [this, name, body = std::move(body), made](Args& args) {
        // Clearing comes before the request check, so a refused CreateNode after a successful one
        // for "N1" leaves LastObjectName empty rather than still "N1".
        if (made != nullptr) {
            made->clear();
        }
        // Both refusals return before the body runs, so nothing is changed; refuse stays silent,
        // while fail also shows a message.
        switch (RequestFor(name)) {
        case Request::refuse:
            m_lLastError = refusedByUser;
            return Variant::Bool(false);
        case Request::fail:
            m_lLastError = failedOnRequest;
            ShowFailure(std::string(name) + " failed, as EOVRN_VARNEL_FAIL asks.");
            return Variant::Bool(false);
        case Request::none:
            break;
        }
        try {
            // The budget exists just while the body runs, and is built inside the try so that a
            // failure it throws is mapped like one from the body.
            const DiskBudget budget(name);
            body(args);
            m_lLastError = done;
        } catch (const VarnelFailure& failure) {
            m_lLastError = failure.Code();
            ShowFailure(failure.what());
        } catch (const CFileException& e) {
            m_lLastError = fileFailure;
            ShowFailure(std::string(name) + ": the file " + e.FileName() +
                        " could not be read or written.");
        }
        // A body may have stored its name before it threw; clearing again keeps the rule that a
        // name is readable only after success.
        if (made != nullptr && m_lLastError != done) {
            made->clear();
        }
        return Variant::Bool(m_lLastError == done);
    };
    return {id, name, DISPATCH_METHOD, std::move(params), std::move(handler)};
}

std::vector<platform::DispatchMember> ProjectAdminServer::Table() {
    // Properties bypass Method: reading one leaves m_lLastError and the names untouched, so a
    // caller may read LastError and then LastObjectName. The function runs on each read and so
    // returns the current value.
    auto property = [](DISPID id, const char* name, std::function<Variant()> value) {
        return platform::DispatchMember{
            id, name, DISPATCH_PROPERTYGET, {}, [value = std::move(value)](Args&) {
                return value();
            }};
    };
    // Both closures copy the kind, because the returned one outlives this call. The name is stored
    // only once CreateObject has returned.
    auto create = [this](ObjectKind kind) {
        return [this, kind](Args& args) {
            const std::string& name = args[2].AsString();
            CreateObject(TreeOf(args), kind, name, DefaultObjectValues(kind));
            m_strLastObjectName = name;
        };
    };
    // Values start after the two project arguments and the name: the 25 parameters of ImportNode
    // give 22 values, the 21 of ImportCircuit give 18.
    auto import = [this](ObjectKind kind) {
        return [this, kind](Args& args) {
            const std::string& name = args[2].AsString();
            CreateObject(TreeOf(args), kind, name,
                         ImportedObjectValues(kind, StringsFrom(args, 3)));
            m_strLastObjectName = name;
        };
    };
    // These operations pass no `made` string to Method, so LastObjectName keeps the name from the
    // last create or import.
    auto nodeOperation = [](const char* operation) {
        return [operation](Args& args) {
            RecordNodeOperation(TreeOf(args), args[2].AsString(), operation);
        };
    };
    // The handler clears through this pointer the same string that create and import write through
    // `this`; an entry whose body sets the name has to pass it.
    std::string* object = &m_strLastObjectName;
    const std::vector<VarType> PR{S, S};
    const std::vector<VarType> PRO{S, S, S};
    // A signature must cover the highest index its body reads: PROL provides args[0] to args[3],
    // with the type number last.
    const std::vector<VarType> PROL{S, S, S, L};
    // The numbers are dispatch ids, which automation clients may have bound at build time, so an
    // existing one must keep its meaning and a new member needs an unused one.
    return {
        property(3, "LastObjectName", [this] { return Variant::String(m_strLastObjectName); }),
        property(6, "LastCopyName", [this] { return Variant::String(m_strLastCopyName); }),
        property(10, "LastError", [this] { return Variant::Long(m_lLastError); }),
        Method(32, "CreateCircuit", PRO, create(ObjectKind::circuit), object),
        Method(33, "CreateTypeCircuit", PRO, create(ObjectKind::typeCircuit), object),
        Method(34, "CreateProject", PR, [](Args& args) { CreateProject(TreeOf(args)); }),
        Method(35, "SetOptions", PR,
               [](Args& args) {
                   const ProjectTree tree = TreeOf(args);
                   // SetOptions runs while the message is being put together, so if it throws,
                   // nothing is reported.
                   Report(kTitle, "Options of project " + tree.Project() + ":\n" +
                                      SetOptions(tree, RequestedOptions()));
               }),
        Method(36, "AddAdministrationData", {S, S, S, L},
               [](Args& args) { AddAdministrationData(TreeOf(args)); }),
        Method(37, "CreateNode", PRO, create(ObjectKind::node), object),
        Method(38, "OpenFunctionChart", PROL,
               [](Args& args) {
                   const ProjectTree tree = TreeOf(args);
                   const ObjectKind kind = KindOf(args[3].AsLong());
                   // The check comes before the window opens, so an object that fails it leaves no
                   // chart window behind.
                   tree.RequireObject(kind, args[2].AsString());
                   OpenChartWindow(tree.Project(), kind, args[2].AsString());
                   Report(kTitle,
                          "Function chart of " + ObjectTitle(kind, args[2].AsString(), tree));
               }),
        Method(39, "DeleteObject", PROL,
               [](Args& args) {
                   DeleteObject(TreeOf(args), KindOf(args[3].AsLong()), args[2].AsString());
               }),
        Method(40, "OpenSummaryForm", PROL,
               [](Args& args) { ReportObjectView(args, "Summary form"); }),
        Method(41, "Convert", PRO, nodeOperation("Convert")),
        Method(42, "Extract", PRO, nodeOperation("Extract")),
        Method(43, "Split", PRO, nodeOperation("Split")),
        Method(44, "OpenSourceText", PROL,
               [](Args& args) { ReportObjectView(args, "Source text"); }),
        Method(45, "OpenNodeStructureChart", PRO,
               [](Args& args) { ReportNodeView(args, "Node structure chart"); }),
        Method(46, "OpenOnline", PRO, [](Args& args) { ReportNodeView(args, "Online view"); }),
        Method(47, "Concatenate", PRO, nodeOperation("Concatenate")),
        Method(48, "LockUnlock", PROL,
               [](Args& args) {
                   LockUnlock(TreeOf(args), KindOf(args[3].AsLong()), args[2].AsString());
               }),
        Method(49, "OpenCommunicationConfiguration", PR,
               [](Args& args) { ReportProjectView(args, "Communication configuration"); }),
        Method(50, "PrintList", {S, S, L}, PrintList),
        Method(
            51, "CopyObject", {S, S, S, S, S, S, L, L},
            [this](Args& args) { m_strLastCopyName = CopyNamed(args); }, &m_strLastCopyName),
        Method(52, "DeleteCA", PR, [](Args& args) { DeleteProject(TreeOf(args)); }),
        Method(53, "OpenProjectSummaryForm", PR,
               [](Args& args) { ReportProjectView(args, "Project summary form"); }),
        Method(54, "OpenProjectNotesText", PR,
               [](Args& args) { ReportProjectView(args, "Project notes text"); }),
        Method(69, "ImportNode", std::vector<VarType>(25, S), import(ObjectKind::node), object),
        Method(70, "ImportCircuit", std::vector<VarType>(21, S), import(ObjectKind::circuit),
               object),
        Method(71, "ImportTypeCircuit", std::vector<VarType>(21, S),
               import(ObjectKind::typeCircuit), object),
        Method(72, "ShowFile", {S}, ShowFile),
        Method(73, "UpdateQdlData", {S, S, VarType::refString, VarType::refString}, UpdateQdlData),
    };
}

} // namespace varnel
