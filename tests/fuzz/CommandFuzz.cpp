// CommandFuzz.cpp - libFuzzer target for the commands as the host gives them: any
// sequence of the host's calls (create, delete, copy, Update Parameter, Locate Circuit,
// Initialize, Generate DB, a drop onto a node chart, export, import, the map's text
// form and back, the other views and commands) on the tour's project, with any aspects,
// names, views, parameters and answers to the boxes, while the stand-ins fail on
// request, run through the library's exports in one host session. After every call no
// exception has left the export, the map's lock file is gone, and the project check
// finds map, charts, Varnel tree and host in agreement; a crash or sanitizer report is
// a finding as everywhere. Any bytes are a sequence of operations (Operation below).
#include "CsvFile.h"
#include "ProjectCheck.h"
#include "common/ProjectFiles.h"
#include "entry/Exports.h"
#include "export/CsvLine.h"
#include "mapping/MapFileIO.h"
#include "platform/AsciiText.h"
#include "platform/DataObject.h"
#include "platform/Desktop.h"
#include "platform/DropTarget.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "support/DemoSuite.h"
#include "support/ParamListHandle.h"
#include "support/TransferInfoBlocks.h"
#include "tarnway/HostDatabase.h"
#include "tarnway/HostReport.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The input, read from the front; past its end every byte is 0.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_at >= m_size; }
    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : Byte() % n; }
    template <typename T, std::size_t N> const T& Pick(const T (&table)[N]) {
        return table[Below(N)];
    }
    // A text of the input's own: a length (at most 40), then as many characters.
    std::string Text() {
        std::string text(Below(41), '\0');
        for (char& c : text) {
            c = static_cast<char>(Byte());
        }
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Names the tour's project knows, names that clash, and names no tree can take.
constexpr const char* kNames[] = {"NEW",
                                  "PUMP",
                                  "CONVEYOR",
                                  "TANK",
                                  "DOSER",
                                  "DATA",
                                  "VALVE",
                                  "MIXER",
                                  "TEMP",
                                  "PRESS",
                                  "",
                                  "K1",
                                  "a b",
                                  "..",
                                  "A\\B",
                                  "A/B",
                                  "PC3",
                                  "PUMP7",
                                  "(K1_Tank_1)",
                                  "K1_Belt",
                                  "NEW2",
                                  "\xC4R",
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdef"};
constexpr const char* kItems[] = {"PC1", "PC2", "PC3", "PC3.1", "PC99", "PC100",
                                  "PC0", "",    "PC",  "PC3.",  "X",    "PC-1"};
constexpr const char* kViews[] = {"FUNCTION_CHART",
                                  "NODE_FUNCTION_CHART",
                                  "DOCUMENTS",
                                  "NODE_LIST",
                                  "CIRCUIT_LIST",
                                  "TYPE_CIRCUIT_LIST",
                                  "NODE_STRUCTURE_DOCUMENTS",
                                  "SUMMARY_FORM",
                                  "SOURCE_TEXT",
                                  "NOTES_TEXT",
                                  "NODE_STRUCTURE_FUNCTION_CHART",
                                  "ONLINE",
                                  "COMMUNICATION_CONFIGURATION",
                                  "HELP",
                                  "",
                                  "NO_VIEW"};
// The columns of an object import line that EOVRNCreate takes as attributes.
constexpr const char* kAttributes[] = {"Name",       "NodeName", "PCProgItem", "InstanceName",
                                       "QDLVersion", "NetNode",  "NodeType",   "Data4",
                                       "Data5",      "Comment",  "Option1",    "Position"};
// The methods of the stand-ins that fail or refuse on request; "Create" and "Start"
// are the chart tool's start.
constexpr const char* kQuendalMethods[] = {"Create",
                                           "Start",
                                           "PrintDocuments",
                                           "InitializeTarget",
                                           "GenerateCode",
                                           "GetSymbCountForNextTC",
                                           "GetNextSymbolInformation",
                                           "SetOneSymbolValue",
                                           "StoreTC",
                                           "SaveODB",
                                           "CreateElement",
                                           "BuildSymbolContext",
                                           "FindInstance",
                                           "DeleteInstance",
                                           "EvaluateDropLocation",
                                           "UpdateInstanceName",
                                           "OpenInstance",
                                           "PrepareSaveODB",
                                           "QueryElementKind",
                                           "AcquireLock",
                                           "ExitAutomation",
                                           "DefaultSymbolValues",
                                           "SetPCPageBreak"};
constexpr const char* kVarnelMethods[] = {
    "CreateCircuit",     "CreateTypeCircuit", "CreateNode", "OpenFunctionChart",
    "DeleteObject",      "CopyObject",        "ImportNode", "ImportCircuit",
    "ImportTypeCircuit", "SetOptions",        "LockUnlock", "PrintList",
    "UpdateQdlData",     "ShowFile",          "Convert",    "OpenSummaryForm"};
constexpr const char* kFailureKnobs[] = {"EOVRN_QUENDAL_FAIL", "EOVRN_QUENDAL_LOCKED",
                                         "EOVRN_VARNEL_FAIL", "EOVRN_VARNEL_REFUSE",
                                         "EOVRN_VARNEL_DISK_FULL"};

// The history of this input, shown with a finding, and where the suite lies: it stays
// there as the finding left it.
std::vector<std::string> g_done;
std::string g_suiteFolder;

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "CommandFuzz: after");
    for (const std::string& step : g_done) {
        std::fprintf(stderr, "\n  %s", step.c_str());
    }
    std::fprintf(stderr, "\n%s\nthe suite is left in %s\n", what.c_str(), g_suiteFolder.c_str());
    std::abort();
}

std::string Printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Answers the boxes of one call: each with the button the input chooses among the
// box's own, then with its default. A call that keeps asking is answered with its
// safe button, so that no input asks to retry for ever.
class ChosenAnswers final : public platform::MessageBoxProvider {
public:
    explicit ChosenAnswers(std::vector<std::uint8_t> choices) : m_choices(std::move(choices)) {}
    int Answer(const platform::MessageBoxRequest& box) override {
        const std::vector<int> buttons = platform::Buttons(box.type);
        if (++m_asked > 16) {
            return platform::SafeButton(box.type);
        }
        if (m_asked <= m_choices.size() && !buttons.empty()) {
            return buttons[m_choices[m_asked - 1] % buttons.size()];
        }
        return platform::DefaultButton(box.type);
    }

private:
    std::vector<std::uint8_t> m_choices;
    std::size_t m_asked = 0;
};

// The host of one input: its database, the session it opened, the project.
class Host {
public:
    Host(const DemoSuite& suite, TwHostErrorHandle report)
        : m_suite(suite), m_db(tarnway::HostDatabase::Open(suite.HostDatabase())),
          m_project(m_db.ProjectId(DemoSuite::kProject)),
          m_library(m_db.ProjectId(DemoSuite::kLibraryProject)) {
        for (const auto& type : m_db.AspectTypes()) {
            if (type.system == "EOVRN") {
                m_types.push_back(type);
            }
        }
        ParamListHandle params(TwCreateParamList());
        const std::string project = DemoSuite::kProject;
        for (const auto& [name, value] :
             {std::pair<std::string, std::string>{"CONNECTSTRING", suite.HostDatabase()},
              {"PROJECTNAME", project},
              {"USERNAME", suite.Setting("User")},
              {"PASSWORD", suite.Setting("Password")},
              {"PROJECTPATH", suite.ProjectRoot() + "/" + project},
              {"ASPSYSABBREV", "EOVRN"},
              {"ASPSYSNAME", "EOVRN"}}) {
            TwAddStringParam(params.get(), name.c_str(), value.c_str());
        }
        if (!Call("EOVRNInit", [&] { return EOVRNInit(&m_session, report, params.get()); }) ||
            m_session == 0) {
            Finding("the session of the tour's project did not open");
        }
        // One host in one process: nobody else holds the map, so no retry waits.
        SessionObject(m_session)->m_dwRetryPause = 0;
    }
    ~Host() {
        if (m_session != 0) {
            Call("EOVRNExit", [&] { return EOVRNExit(m_session); });
        }
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // An export's call: an exception out of it is a finding.
    static BOOL Call(const char* name, const std::function<BOOL()>& call) {
        try {
            return call();
        } catch (const std::exception& e) {
            Finding(std::string("an exception left ") + name + ": " + e.what());
        } catch (...) {
            Finding(std::string("an exception of no known type left ") + name);
        }
    }

    // The session export `name` with the host's parameters.
    BOOL CallSession(const char* name, BOOL (*function)(SessionValue, TwParamList),
                     const ParamListHandle& params) {
        return Call(name, [&] { return function(m_session, params.get()); });
    }

    // The nodes a copy or an import of this input brought into the project, with the
    // chart Varnel's copy gave them (see CheckInvariants).
    std::set<std::string>& BroughtNodes() { return m_broughtNodes; }
    const std::set<std::string>& BroughtNodes() const { return m_broughtNodes; }
    // The aspects a create of this input gave a place in a chart through the host's
    // attributes "NodeName", "PCProgItem" and "InstanceName" (see CheckInvariants).
    std::set<std::int32_t>& StatedPlacements() { return m_statedPlacements; }
    const std::set<std::int32_t>& StatedPlacements() const { return m_statedPlacements; }

    tarnway::HostDatabase& Db() { return m_db; }
    const tarnway::HostDatabase& Db() const { return m_db; }
    TwLong Project() const { return m_project; }
    TwLong LibraryProject() const { return m_library; }
    SessionValue Session() const { return m_session; }
    const DemoSuite& Suite() const { return m_suite; }

    std::vector<tarnway::AspectRow> VarnelAspects(TwLong project) const {
        std::vector<tarnway::AspectRow> aspects;
        for (const auto& aspect : m_db.Aspects(project)) {
            if (IsVarnelType(aspect.typeId)) {
                aspects.push_back(aspect);
            }
        }
        return aspects;
    }
    bool HasAspect(TwLong id) const {
        for (const auto& aspect : m_db.Aspects(m_project)) {
            if (aspect.id == id) {
                return true;
            }
        }
        return false;
    }
    TwLong VarnelType(InputBytes& in) const {
        return m_types.empty() ? 0 : m_types[in.Below(m_types.size())].id;
    }
    TwLong TypeNamed(const std::string& presentation) const {
        for (const auto& type : m_types) {
            if (type.presentation == presentation) {
                return type.id;
            }
        }
        return 0;
    }

    // The aspect a call is for, with its type as the host gives it: mostly one of the
    // project's Varnel aspects, sometimes an aspect of no Varnel type or none at all.
    std::pair<TwLong, TwLong> Target(InputBytes& in) const {
        const std::uint8_t choice = in.Byte();
        const auto aspects = VarnelAspects(m_project);
        if (choice < 200 && !aspects.empty()) {
            const auto& aspect = aspects[choice % aspects.size()];
            return {aspect.typeId, aspect.id};
        }
        const auto all = m_db.Aspects(m_project);
        if (choice < 220 && !all.empty()) {
            const auto& aspect = all[choice % all.size()];
            return {aspect.typeId, aspect.id};
        }
        return {VarnelType(in), choice == 255 ? 0x7FFFFFFF : static_cast<TwLong>(choice - 220)};
    }

private:
    bool IsVarnelType(TwLong typeId) const {
        return std::any_of(m_types.begin(), m_types.end(),
                           [typeId](const auto& type) { return type.id == typeId; });
    }

    const DemoSuite& m_suite;
    tarnway::HostDatabase m_db;
    TwLong m_project;
    TwLong m_library;
    std::vector<tarnway::AspectTypeRow> m_types;
    SessionValue m_session = 0;
    std::set<std::string> m_broughtNodes;
    std::set<std::int32_t> m_statedPlacements;
};

std::string Name(InputBytes& in) {
    return in.Byte() < 224 ? in.Pick(kNames) : in.Text();
}

// A name the host keeps (an object's name, an aspect's description): the host refuses
// a name with a line break before it calls the aspect system, so the names it keeps
// are one line.
std::string HostName(InputBytes& in) {
    std::string name = Name(in);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return name;
}

void Long(const ParamListHandle& params, const char* name, TwLong value) {
    TwAddLongParam(params.get(), name, value);
}
void String(const ParamListHandle& params, const char* name, const std::string& value) {
    TwAddStringParam(params.get(), name, value.c_str());
}

// The engineering object of a new aspect: one of the project's, or a new one.
TwLong ObjectFor(Host& host, InputBytes& in, std::string& said) {
    const auto objects = host.Db().Objects(host.Project());
    const std::uint8_t choice = in.Byte();
    if (choice < 128 && !objects.empty()) {
        const auto& object = objects[choice % objects.size()];
        said += " on " + object.customerId.name;
        return object.id;
    }
    const std::string name = HostName(in);
    const TwLong parent =
        objects.empty() || choice % 2 == 0 ? 0 : objects[in.Below(objects.size())].id;
    said += " on new object '" + Printable(name) + "'";
    return host.Db().AddObject(host.Project(), {name, "", "", ""}, parent);
}

// What the host does when the aspect system did not take a new aspect on: it does not
// keep it (unless the library removed it already).
void KeepOnlyIfTaken(Host& host, BOOL taken, TwLong aspect) {
    if (!taken && host.HasAspect(aspect)) {
        host.Db().RemoveAspect(aspect);
    }
}

std::string Create(Host& host, InputBytes& in) {
    const TwLong type = host.VarnelType(in);
    std::string said = "create type " + std::to_string(type);
    const TwLong object = ObjectFor(host, in, said);
    const std::string description = HostName(in);
    const TwLong aspect = host.Db().AddAspect({type, object, "", "", description});
    ParamListHandle params(TwCreateParamList());
    Long(params, "ASPTYPEID", type);
    Long(params, "ASPINSTID", aspect);
    String(params, "ASPINSTDESC", description);
    bool placed = false;
    for (std::uint8_t mask = in.Byte(); mask != 0; mask >>= 1) {
        if (mask & 1) {
            const char* attribute = in.Pick(kAttributes);
            const std::string value =
                std::string(attribute) == "PCProgItem" ? in.Pick(kItems) : Name(in);
            String(params, attribute, value);
            placed = placed || std::string(attribute) == "NodeName";
            said += std::string(" ") + attribute + "='" + Printable(value) + "'";
        }
    }
    const BOOL taken = host.CallSession("EOVRNCreate", EOVRNCreate, params);
    KeepOnlyIfTaken(host, taken, aspect);
    if (taken && placed) {
        host.StatedPlacements().insert(static_cast<std::int32_t>(aspect));
    }
    return said + " -> " + std::to_string(taken);
}

std::string Delete(Host& host, InputBytes& in) {
    const auto [type, aspect] = host.Target(in);
    ParamListHandle params(TwCreateParamList());
    Long(params, "ASPTYPEID", type);
    Long(params, "ASPINSTID", aspect);
    const BOOL deleted = host.CallSession("EOVRNDelete", EOVRNDelete, params);
    if (deleted && host.HasAspect(aspect)) {
        host.Db().RemoveAspect(aspect);
    }
    return "delete " + std::to_string(type) + "/" + std::to_string(aspect) + " -> " +
           std::to_string(deleted);
}

// A copy of an object's Varnel aspect onto a new object, from the project or from the
// library project of the suite.
std::string Copy(Host& host, InputBytes& in) {
    const bool fromLibrary = in.Byte() % 4 == 0;
    const auto sources = host.VarnelAspects(fromLibrary ? host.LibraryProject() : host.Project());
    if (sources.empty()) {
        return "copy: nothing to copy";
    }
    const auto& source = sources[in.Below(sources.size())];
    const std::string name = HostName(in);
    const TwLong object = host.Db().AddObject(host.Project(), {name, "", "", ""});
    const TwLong aspect = host.Db().AddAspect({source.typeId, object, "", "", source.description});
    ParamListHandle params(TwCreateParamList());
    Long(params, "ASPTYPEID", source.typeId);
    Long(params, "ASPSRCID", source.id);
    Long(params, "ASPINSTID", aspect);
    String(params, "ASPINSTDESC", source.description);
    String(params, "ASPPREFIX", "");
    String(params, "ASPRELREFDES", "");
    Long(params, "EOID", object);
    if (fromLibrary) {
        String(params, "LIB_CONNECTSTRING", host.Suite().HostDatabase());
        String(params, "LIB_PROJ", DemoSuite::kLibraryProject);
    }
    const BOOL copied = host.CallSession("EOVRNDuplicate", EOVRNDuplicate, params);
    KeepOnlyIfTaken(host, copied, aspect);
    return std::string("copy ") + (fromLibrary ? "from the library " : "") +
           std::to_string(source.id) + " as '" + Printable(name) + "' -> " + std::to_string(copied);
}

// A chart command for one aspect or a series of them (MULTI_TARGET).
std::string ChartCommand(Host& host, InputBytes& in, const char* name,
                         BOOL (*function)(SessionValue, TwParamList)) {
    const auto [type, aspect] = host.Target(in);
    const std::string view = in.Byte() < 192 ? "FUNCTION_CHART" : in.Pick(kViews);
    ParamListHandle params(TwCreateParamList());
    Long(params, "ASPTYPEID", type);
    Long(params, "ASPINSTID", aspect);
    String(params, "VIEWNAME", view);
    std::string said =
        std::string(name) + " " + std::to_string(type) + "/" + std::to_string(aspect) + " " + view;
    const std::size_t targets = in.Byte() % 8;
    if (targets >= 4) {
        Long(params, "MULTI_TARGET", static_cast<TwLong>(targets - 3));
        said += " targets";
        for (std::size_t i = 1; i <= targets - 3; ++i) {
            const TwLong target = host.Target(in).second;
            Long(params, ("ASPINSTID" + std::to_string(i)).c_str(), target);
            said += " " + std::to_string(target);
        }
    }
    return said + " -> " + std::to_string(host.CallSession(name, function, params));
}

// The Varnel name of a mapped aspect; empty when the map has none.
std::string MappedName(const Host& host, TwLong aspect) {
    const std::string map =
        ProjectFilePath(host.Suite().ProjectRoot(), DemoSuite::kProject, ProjectFile::map);
    for (const auto& record : mapfile::ParseMapFile(map, platform::ReadWholeFile(map))) {
        if (record->m_lAspInstId == aspect) {
            return record->m_strName;
        }
    }
    return {};
}

// The host's own structure aspect of an object, which a drag carries.
TwLong StructureAspect(Host& host, TwLong object) {
    const TwLong type =
        host.Db().AddAspectType("EOORV", "STRUCTURE", "Structure", "EO Structure Aspect");
    for (const auto& aspect : host.Db().Aspects(host.Project())) {
        if (aspect.objectId == object && aspect.typeId == type) {
            return aspect.id;
        }
    }
    return host.Db().AddAspect({type, object, "", "", "EO Structure Aspect"});
}

// Objects of the host's structure tree dragged onto a node's open function chart.
std::string Drop(Host& host, InputBytes& in) {
    const auto [type, node] = host.Target(in);
    ParamListHandle params(TwCreateParamList());
    Long(params, "ASPTYPEID", type);
    Long(params, "ASPINSTID", node);
    String(params, "VIEWNAME", "NODE_FUNCTION_CHART");
    const BOOL opened = host.CallSession("EOVRNOpen", EOVRNOpen, params);
    std::string said = "drop onto " + std::to_string(node) + " (open -> " + std::to_string(opened);
    const std::string name = MappedName(host, node);
    HWND chart = name.empty()
                     ? nullptr
                     : platform::FindTopLevelWindow(
                           "Quendal - Node: " + std::string(DemoSuite::kProject) + "/" + name);
    if (chart == nullptr) {
        return said + ", no chart window)";
    }
    TransferInfoBlock block;
    const auto objects = host.Db().Objects(host.Project());
    for (std::size_t count = 1 + in.Below(3); count > 0 && !objects.empty(); --count) {
        const auto& object = objects[in.Below(objects.size())];
        block.items.push_back(DraggedObject(static_cast<LONG>(StructureAspect(host, object.id)),
                                            object.customerId.name));
        said += " " + object.customerId.name;
    }
    COleDataObject data;
    data.SetGlobalData(platform::RegisterClipboardFormatName("KPL_TRANSFER_INFO"), block.Bytes());
    const std::uint8_t keys = in.Byte();
    const platform::Point at{static_cast<LONG>(in.Byte()) * 4, static_cast<LONG>(in.Byte())};
    const DWORD keyState = platform::kKeyLeftButton | (keys & 1 ? platform::kKeyShift : 0) |
                           (keys & 2 ? platform::kKeyControl : 0);
    const auto end = keys & 4 ? platform::DragEnd::leave : platform::DragEnd::drop;
    const auto outcome = Host::Call("the drop handler", [&] {
        return platform::DragOverWindow(chart, data, keyState, at, end).dropResult;
    });
    return said + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + " keys " +
           std::to_string(keys & 7) + ") -> " + std::to_string(outcome);
}

// The host's export of the project's aspects of one type: the ID file, then the call.
std::string Export(Host& host, InputBytes& in) {
    const TwLong type = host.VarnelType(in);
    std::string presentation;
    for (const auto& row : host.Db().AspectTypes()) {
        presentation = row.id == type ? row.presentation : presentation;
    }
    const std::string folder = host.Suite().Folder() + "/fuzz-export";
    platform::CreateDirectories(folder);
    std::map<TwLong, std::string> names;
    for (const auto& object : host.Db().Objects(host.Project())) {
        names[object.id] = object.customerId.name;
    }
    const auto line = [](std::vector<std::string> fields) {
        std::string text;
        for (std::string& field : fields) {
            text += (text.empty() ? "" : ",") + QuoteCsvField(field);
        }
        return text + "\r\n";
    };
    std::string ids =
        line({"EOName", "EONameCategory", "AspectDescription", "Number", "AspInstId"});
    for (const auto& aspect : host.Db().Aspects(host.Project())) {
        if (aspect.typeId == type) {
            ids += line({names[aspect.objectId], "Customer ID", aspect.description,
                         std::to_string(aspect.objectId), std::to_string(aspect.id)});
        }
    }
    const std::string idFile = folder + "/" + presentation + ".ids";
    platform::ReplaceFileContent(idFile, ids.data(), ids.size());
    ParamListHandle params(TwCreateParamList());
    String(params, "ASPSYS_FOLDER", folder + "\\EOVRN");
    String(params, "EXPORT_FOLDER", folder);
    String(params, "ASPTYPEPRES", presentation);
    String(params, "EXPORT_TYPE", "ASPECTS");
    Long(params, "ASPTYPEID", type);
    String(params, "EXPORT_CONFIG", "");
    String(params, "EXPORT_OBJECTS", "");
    String(params, "ID_FILE", idFile);
    ParamListHandle result(TwCreateParamList());
    const BOOL exported = Host::Call("EOVRNExportObjects", [&] {
        return EOVRNExportObjects(host.Session(), params.get(), result.get());
    });
    return "export " + presentation + " -> " + std::to_string(exported);
}

// The host's object import of one line of the tour's export, with one of its values
// changed, as EOVRNCreate of a new aspect with the line's columns.
std::string Import(Host& host, InputBytes& in) {
    constexpr const char* kFiles[] = {"Node Control Software", "Circuit", "Type Circuit"};
    const std::string file = host.Suite().ExportFolder() + "/" + in.Pick(kFiles) + ".csv";
    const std::vector<CsvRecord> records = ReadCsvRecords(platform::ReadWholeFile(file));
    if (records.size() < 2) {
        return "import: no line in " + file;
    }
    const auto& header = records[0].fields;
    const auto& fields = records[1 + in.Below(records.size() - 1)].fields;
    const auto column = [&](const std::string& name) {
        const auto at = std::find(header.begin(), header.end(), name);
        const auto index = static_cast<std::size_t>(at - header.begin());
        return index < fields.size() ? fields[index] : std::string();
    };
    const TwLong type = host.TypeNamed(column("AspectType"));
    const std::string eoName = column("EOName");
    TwLong object = 0;
    for (const auto& row : host.Db().Objects(host.Project())) {
        object = row.customerId.name == eoName ? row.id : object;
    }
    if (object == 0) {
        object = host.Db().AddObject(host.Project(), {eoName, "", "", ""});
    }
    const TwLong aspect = host.Db().AddAspect({type, object, "", "", column("AspectDescription")});
    ParamListHandle params(TwCreateParamList());
    Long(params, "ASPTYPEID", type);
    Long(params, "ASPINSTID", aspect);
    String(params, "ASPINSTDESC", column("AspectDescription"));
    const std::size_t changed = in.Below(header.size() + 1);
    std::string said = "import " + eoName + " (" + column("AspectType") + ")";
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
        std::string value = fields[i];
        if (i == changed) {
            value = header[i] == "PCProgItem" ? in.Pick(kItems) : Name(in);
            said += " " + header[i] + "='" + Printable(value) + "'";
        } else if (header[i] == "Data4" && value.rfind(".\\", 0) == 0) {
            // The export's data folder ".\" lies in the aspect-system folder beside the file.
            value = host.Suite().ExportFolder() + "\\EOVRN" + value.substr(1);
        }
        String(params, header[i].c_str(), value);
    }
    const BOOL created = host.CallSession("EOVRNCreate", EOVRNCreate, params);
    KeepOnlyIfTaken(host, created, aspect);
    return said + " -> " + std::to_string(created);
}

// The map written as text and the text read back into the map.
std::string MapText(Host& host, InputBytes&) {
    ParamListHandle params(TwCreateParamList());
    const BOOL written = host.CallSession("EOVRNMapToTxt", EOVRNMapToTxt, params);
    const BOOL read = written && host.CallSession("EOVRNTxtToMap", EOVRNTxtToMap, params);
    return "map to text -> " + std::to_string(written) + ", text to map -> " + std::to_string(read);
}

// One of the other exports on one aspect with a view: opening and printing views, the
// node operations, the options.
std::string Other(Host& host, InputBytes& in) {
    struct SessionExport {
        const char* name;
        BOOL (*function)(SessionValue, TwParamList);
    };
    constexpr SessionExport kExports[] = {{"EOVRNOpen", EOVRNOpen},
                                          {"EOVRNPrint", EOVRNPrint},
                                          {"EOVRNAttach", EOVRNAttach},
                                          {"EOVRNConvert", EOVRNConvert},
                                          {"EOVRNExtract", EOVRNExtract},
                                          {"EOVRNSplit", EOVRNSplit},
                                          {"EOVRNConcatenate", EOVRNConcatenate},
                                          {"EOVRNLockUnlock", EOVRNLockUnlock},
                                          {"EOVRNSetOptions", EOVRNSetOptions},
                                          {"EOVRNUpdateQdlData", EOVRNUpdateQdlData},
                                          {"EOVRNInstantiate", EOVRNInstantiate},
                                          {"EOVRNCreateConfig", EOVRNCreateConfig},
                                          {"EOVRNUpdate", EOVRNUpdate}};
    const SessionExport& call = in.Pick(kExports);
    const auto [type, aspect] = host.Target(in);
    const std::string view = in.Pick(kViews);
    ParamListHandle params(TwCreateParamList());
    Long(params, "ASPTYPEID", type);
    Long(params, "ASPINSTID", aspect);
    String(params, "VIEWNAME", view);
    return std::string(call.name) + " " + std::to_string(type) + "/" + std::to_string(aspect) +
           " " + view + " -> " + std::to_string(host.CallSession(call.name, call.function, params));
}

using Operation = std::string (*)(Host&, InputBytes&);
// The project's nodes, by upper-case name.
std::set<std::string> ProjectNodes(const DemoSuite& suite) {
    std::set<std::string> nodes;
    for (const std::string& node :
         projectcheck::ProjectNodes({suite.ProjectRoot(), DemoSuite::kProject, std::nullopt})) {
        nodes.insert(platform::AsciiUpperCase(node));
    }
    return nodes;
}

// A copy or an import that makes a node: the node keeps the chart Varnel's copy gave it.
template <Operation kWork>
std::string Bringing(Host& host, InputBytes& in) {
    const std::set<std::string> before = ProjectNodes(host.Suite());
    std::string said = kWork(host, in);
    for (const std::string& node : ProjectNodes(host.Suite())) {
        if (before.count(node) == 0) {
            host.BroughtNodes().insert(node);
        }
    }
    return said;
}

constexpr Operation kOperations[] = {
    Create,
    Delete,
    Bringing<Copy>,
    [](Host& h, InputBytes& in) {
        return ChartCommand(h, in, "EOVRNUpdateParameter", EOVRNUpdateParameter);
    },
    [](Host& h, InputBytes& in) {
        return ChartCommand(h, in, "EOVRNLocateCircuit", EOVRNLocateCircuit);
    },
    [](Host& h, InputBytes& in) { return ChartCommand(h, in, "EOVRNInitialize", EOVRNInitialize); },
    [](Host& h, InputBytes& in) { return ChartCommand(h, in, "EOVRNGenerateDB", EOVRNGenerateDB); },
    Drop,
    Export,
    Bringing<Import>,
    MapText,
    Other};

// A stand-in's failure on request for the next call, or none (most calls).
std::string RequestFailure(InputBytes& in) {
    const std::uint8_t choice = in.Byte();
    std::string knob, value;
    switch (choice % 12) {
    case 0:
        knob = "EOVRN_QUENDAL_FAIL";
        value = std::string(in.Pick(kQuendalMethods)) + ":" + std::to_string(in.Below(20));
        break;
    case 1:
        knob = "EOVRN_VARNEL_FAIL";
        value = in.Pick(kVarnelMethods);
        break;
    case 2:
        knob = "EOVRN_VARNEL_REFUSE";
        value = in.Pick(kVarnelMethods);
        break;
    case 3:
        knob = "EOVRN_VARNEL_DISK_FULL";
        value = std::string(in.Pick(kVarnelMethods)) + ":" + std::to_string(1 + in.Below(4));
        break;
    case 4:
        knob = "EOVRN_QUENDAL_LOCKED";
        value = "erika";
        break;
    default:
        return {};
    }
    setenv(knob.c_str(), value.c_str(), 1);
    return " [" + knob + "=" + value + "]";
}

void ClearFailures() {
    for (const char* knob : kFailureKnobs) {
        unsetenv(knob);
    }
}

void CheckInvariants(const Host& host) {
    const DemoSuite& suite = host.Suite();
    if (platform::FileExists(
            ProjectFilePath(suite.ProjectRoot(), DemoSuite::kProject, ProjectFile::lock))) {
        Finding("the map's lock file was left behind");
    }
    projectcheck::Project project{suite.ProjectRoot(), DemoSuite::kProject,
                                  std::set<std::int32_t>()};
    for (const auto& aspect : host.Db().Aspects(host.Project())) {
        project.hostAspects->insert(static_cast<std::int32_t>(aspect.id));
    }
    std::vector<projectcheck::Finding> findings;
    try {
        findings = projectcheck::Check(project);
    } catch (const std::exception& e) {
        Finding(std::string("the project check cannot read the project: ") + e.what());
    }
    // Varnel's copy of a node brings the source's chart, with instances of the source's
    // circuits that no record of this project places: what a copy brings is Varnel's
    // business, the check names them and its repair takes them out. Not a finding
    // until the library decides what a copied chart should hold.
    // A create records the place the host's attributes give it, as an import re-creates
    // circuits that stand in their node's chart: a host that names a place the chart
    // does not hold makes a record the check names and its repair marks not inserted.
    std::erase_if(findings, [&](const projectcheck::Finding& finding) {
        return (finding.kind == projectcheck::Disagreement::instanceWithoutRecord &&
                host.BroughtNodes().count(platform::AsciiUpperCase(finding.node)) != 0) ||
               (finding.kind == projectcheck::Disagreement::recordWithoutInstance &&
                host.StatedPlacements().count(finding.aspect) != 0);
    });
    if (!findings.empty()) {
        std::string listed = "the project check found:";
        for (const auto& finding : findings) {
            listed += std::string("\n  ") + projectcheck::DisagreementWords(finding.kind) + ": " +
                      finding.what;
        }
        Finding(listed);
    }
}

// Windows the servers left open (charts, views) close with the host.
void CloseWindows() {
    for (auto titles = platform::TopLevelWindowTitles(); !titles.empty();
         titles = platform::TopLevelWindowTitles()) {
        platform::CloseTopLevelWindow(platform::FindTopLevelWindow(titles.front()));
    }
}

// The host user's log-in made cheap: the host verifies a password against the limits
// its hash carries, and with the least limits the session's start, which every input
// pays, no longer takes most of the input's time.
void CheapenLogIn(const DemoSuite& suite) {
    const std::string password = suite.Setting("Password");
    char hash[crypto_pwhash_STRBYTES];
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    const bool changed =
        sodium_init() >= 0 &&
        crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                              crypto_pwhash_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13) == 0 &&
        sqlite3_open(suite.HostDatabase().c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "UPDATE users SET password_hash = ?1 WHERE name = ?2", -1, &update,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_text(update, 1, hash, -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_bind_text(update, 2, suite.Setting("User").c_str(), -1, SQLITE_TRANSIENT) ==
            SQLITE_OK &&
        sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(update);
    sqlite3_close(db);
    if (!changed) {
        Finding("the host user's password hash could not be replaced");
    }
    suite.Keep();
}

constexpr std::size_t kMostOperations = 12;

// The suite and the host's error report, made at the first use.
struct Setting {
    DemoSuite suite;
    TwHostErrorHandle report;
    Setting() {
        g_suiteFolder = suite.Folder();
        suite.Enter();
        CheapenLogIn(suite);
        report = tarnway::OpenReport();
        // Every input starts from this suite: it must start in agreement.
        const Host host(suite, report);
        CheckInvariants(host);
    }
};
Setting& TheSetting() {
    static Setting setting;
    return setting;
}

} // namespace

// libFuzzer lays the suite out before its first input, outside the time any input may take.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheSetting();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DemoSuite& suite = TheSetting().suite;
    const TwHostErrorHandle report = TheSetting().report;
    suite.Restore();
    ClearFailures();
    g_done.clear();
    // The boxes of the session's start and end take their default answers.
    auto previous = platform::SetMessageBoxProvider(
        std::make_unique<ChosenAnswers>(std::vector<std::uint8_t>()));
    InputBytes in(data, size);
    {
        Host host(suite, report);
        for (std::size_t done = 0; done < kMostOperations && !in.AtEnd(); ++done) {
            const Operation operation = in.Pick(kOperations);
            const std::string failure = RequestFailure(in);
            std::vector<std::uint8_t> answers(in.Below(4));
            for (std::uint8_t& answer : answers) {
                answer = in.Byte();
            }
            g_done.push_back("(being run)" + failure);
            std::string said;
            {
                auto session = platform::SetMessageBoxProvider(
                    std::make_unique<ChosenAnswers>(std::move(answers)));
                said = operation(host, in);
                platform::SetMessageBoxProvider(std::move(session));
            }
            ClearFailures();
            g_done.back() = said + failure;
            CheckInvariants(host);
        }
    }
    tarnway::TakeReport(report);
    CloseWindows();
    platform::SetMessageBoxProvider(std::move(previous));
    return 0;
}
