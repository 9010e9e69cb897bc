// ProjectCheck.cpp - the project check: the disagreements between map, charts, tree,
// host and lock, each with what a repair does; and the repair under the map's locks.
#include "ProjectCheck.h"

#include "QuendalFailure.h"
#include "ToolLock.h"
#include "chart/ChartFile.h"
#include "chart/ChartPaths.h"
#include "common/ProjectFiles.h"
#include "mapping/ArchiveString.h"
#include "mapping/LockFileForm.h"
#include "mapping/MapParam.h"
#include "mapping/MapSharing.h"
#include "platform/AsciiText.h"
#include "platform/File.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace projectcheck {
namespace {

// Compares a project's map with its charts, its Varnel files, its lock and temporary files and,
// when given, the host's aspects, and repairs part of what disagrees. Look runs the Surveyor's
// steps over one Survey: ReadMap goes first because later steps search the map, and LookAtCharts
// precedes LookAtRecords, which needs the charts it stored. Check returns just the findings.
// Repair takes the locks, looks anew, works through the survey's lists of temporaries, stray
// elements and records, and ends with a Check for what is left.
constexpr std::string_view kIniEnding = ".ini";

// An instance name as the chart writes it, "(K1_Pump)", as the map keeps it: K1_Pump.
std::string BareName(std::string name) {
    const auto blank = [](char c) { return c == ' '; };
    while (!name.empty() && blank(name.back())) {
        name.pop_back();
    }
    name.erase(name.begin(), std::find_if_not(name.begin(), name.end(), blank));
    // One pair of parentheses goes, after the blanks around it. "()" becomes an empty name, which
    // LookAtCharts takes for an unnamed instance.
    if (name.size() >= 2 && name.front() == '(' && name.back() == ')') {
        name = name.substr(1, name.size() - 2);
    }
    return name;
}

// The elements a record stands for in a node chart: circuits and DB sections ("CI",
// "DBCI") for circuit records, DB type circuits ("DBTC") for DB element records.
bool StandsForCircuit(const std::string& kind) {
    return kind == "CI" || kind == "DBCI";
}
bool StandsForDBElement(const std::string& kind) {
    return kind == "DBTC";
}

// A record that places a circuit at a PC program item, or a DB element, in a node.
// DB sections (program item "0") are left out: Generate DB records the node of their
// DB type circuits in them whether or not the section itself stands in the chart.
bool PlacesInstance(const CMapParam& record) {
    // Records with instance id 0 belong to the library, and an instance name of "0" marks a record
    // as not inserted; neither places anything.
    if (record.m_lAspInstId <= 0 || IsNoNodeName(record.m_strNodeName) ||
        record.m_strInstanceName.empty() || record.m_strInstanceName == "0") {
        return false;
    }
    // With node N1, program item "0" and instance S1, a record of type 2 places nothing, while one
    // of type 3 does: its program item is not looked at.
    return (record.m_lAspTypeNo == 2 && record.m_strPCProgItem != "0") || record.m_lAspTypeNo == 3;
}

// Compares kind and name but not the node, which the callers settle first. They also ask
// PlacesInstance before, so the types that arrive here are 2 and 3. The chart's "(K1_Pump)"
// matches the record's "k1_pump".
bool ElementMatchesRecord(const quendal::Element& element, const CMapParam& record) {
    const bool kindFits = record.m_lAspTypeNo == 3 ? StandsForDBElement(element.kind)
                                                   : StandsForCircuit(element.kind);
    return kindFits && platform::EqualNoCase(BareName(element.name), record.m_strInstanceName);
}

std::string NameOfIniFile(const std::string& fileName) {
    // Cuts the last four characters without comparing them, so it relies on being given names with
    // that ending: "P1.ini" becomes "P1". A name of four characters or fewer comes back whole.
    return fileName.size() > kIniEnding.size() ? fileName.substr(0, fileName.size() - 4) : fileName;
}

// What the check read, and what a repair changes.
struct Survey {
    CMapList map;
    // The keys are node names in upper case, because records and folders may spell a node
    // differently. strayElements below keeps the folder's spelling, so its keys must be converted
    // before they are looked up here.
    std::map<std::string, quendal::Chart> charts; // by node, as read
    std::vector<Finding> findings;
    std::vector<std::string> temporaries;
    std::map<std::string, std::vector<std::int32_t>> strayElements; // by node
    std::vector<std::int32_t> recordsToUnplace;                     // aspect instance ids
};

// Keeps references to the project and the survey, so both must outlive it. Each step adds its
// findings to the survey, and where a repair is possible also notes what that repair needs.
class Surveyor {
public:
    Surveyor(const Project& project, Survey& survey) : m_project(project), m_survey(survey) {}

    void ReadMap();
    void LookAtLock();
    void LookAtTemporaries(bool sharingHeld);
    void LookAtCharts();
    void LookAtRecords();
    void LookAtTree();

private:
    void Found(Disagreement kind, std::string what, std::string repair, bool repairable,
               std::string node = {}, std::int32_t aspect = 0) {
        m_survey.findings.push_back(
            {kind, std::move(what), std::move(repair), repairable, std::move(node), aspect});
    }
    std::vector<std::string> Nodes() const { return ProjectNodes(m_project); }
    bool Recorded(const std::string& node, const quendal::Element& element) const;
    bool HasRecord(std::int32_t typeNo, const std::string& name) const;

    const Project& m_project;
    Survey& m_survey;
};

// A map that is missing or cannot be read is an exception and not a finding, since there would be
// nothing to compare the rest with.
void Surveyor::ReadMap() {
    const std::string mapPath = ProjectFilePath(m_project.root, m_project.name, ProjectFile::map);
    if (!platform::FileExists(mapPath)) {
        throw std::runtime_error("project " + m_project.name + " has no mapping file (" + mapPath +
                                 ")");
    }
    try {
        CArchive archive(mapPath, platform::ReadWholeFile(mapPath));
        SerializeMapList(archive, m_survey.map);
        archive.ExpectEnd();
    } catch (const CArchiveException&) {
        throw std::runtime_error(mapPath + " is not in the form of a mapping file");
    }
}

void Surveyor::LookAtLock() {
    const std::string lockPath = ProjectFilePath(m_project.root, m_project.name, ProjectFile::lock);
    // A lock file whose holder is not known to have ended is no disagreement and gives no finding.
    // That also covers the lock file a repair has made itself, which names the running process.
    if (const auto holder = mapfile::AbandonedLockHolder(lockPath)) {
        Found(Disagreement::staleLock,
              "lock file " + lockPath + " names process " + std::to_string(holder->process.id) +
                  " of this computer (" + holder->computer + "), which has ended",
              "the lock file is removed", true);
    }
}

// Only under the exclusive sharing lock are the temporary files provably a dead
// writer's; while another client holds the map open they are not looked at.
void Surveyor::LookAtTemporaries(bool sharingHeld) {
    const std::string mapPath = ProjectFilePath(m_project.root, m_project.name, ProjectFile::map);
    std::optional<platform::File> sharing;
    // Repair already holds the sharing lock and passes true, so it is not asked for twice.
    // Otherwise the lock taken here is held until the end of this function.
    if (!sharingHeld) {
        try {
            sharing = mapfile::LockMapSharing(mapPath, platform::FileShare::exclusive);
        } catch (const CFileException&) {
            return;
        }
    }
    m_survey.temporaries = mapfile::LeftoverTemporaryFiles(mapPath);
    for (const std::string& temporary : m_survey.temporaries) {
        Found(Disagreement::staleTemporary,
              "temporary file " + temporary + " of a writer of the map that did not finish",
              "the file is removed", true);
    }
}

// Searches from the chart's side: an element is recorded when one record places it in this very
// node. The same instance name in another node does not count.
bool Surveyor::Recorded(const std::string& node, const quendal::Element& element) const {
    return std::any_of(m_survey.map.begin(), m_survey.map.end(), [&](const auto& record) {
        return PlacesInstance(*record) && platform::EqualNoCase(record->m_strNodeName, node) &&
               ElementMatchesRecord(element, *record);
    });
}

void Surveyor::LookAtCharts() {
    for (const std::string& node : Nodes()) {
        const std::string path =
            quendal::ChartFile(m_project.root, m_project.name, quendal::ChartKind::node, node);
        if (!platform::FileExists(path)) {
            // A node without a chart is no finding in itself. A record that places an instance
            // there is reported by LookAtRecords.
            continue;
        }
        quendal::Chart chart;
        try {
            chart = quendal::ReadChartFile(path);
        } catch (const quendal::ChartFormatError&) {
            continue; // the tool reports a chart it cannot read in its own words
        }
        for (const quendal::Element& element : chart.elements) {
            const std::string name = BareName(element.name);
            const bool placing = StandsForCircuit(element.kind) || StandsForDBElement(element.kind);
            // Unnamed instances are copies, placed without a record on purpose.
            if (!placing || name.empty() || Recorded(node, element)) {
                continue;
            }
            // Noted together with the finding, so that a repair removes exactly the elements that
            // were reported.
            m_survey.strayElements[node].push_back(element.id);
            Found(Disagreement::instanceWithoutRecord,
                  "instance " + element.name + " of " + element.source + " in the chart of node " +
                      node + " (" + element.kind +
                      (element.item.empty() ? "" : " at " + element.item) +
                      "): no record places it there",
                  "the instance leaves the chart", true, node);
        }
        // Moved only after the loop, which still reads the elements. LookAtRecords searches the
        // stored charts, and a repair changes and writes them.
        m_survey.charts.emplace(platform::AsciiUpperCase(node), std::move(chart));
    }
}

void Surveyor::LookAtRecords() {
    for (const auto& record : m_survey.map) {
        if (record->m_lAspInstId <= 0) {
            continue;
        }
        const std::string aspect = "record of aspect " + std::to_string(record->m_lAspInstId) +
                                   " (" + record->m_strName + ")";
        if (PlacesInstance(*record)) {
            const auto chart =
                m_survey.charts.find(platform::AsciiUpperCase(record->m_strNodeName));
            // A node with no stored chart and a chart without the element give the same answer:
            // the record's instance is not held.
            const bool held = chart != m_survey.charts.end() &&
                              std::any_of(chart->second.elements.begin(),
                                          chart->second.elements.end(), [&](const auto& element) {
                                              return ElementMatchesRecord(element, *record);
                                          });
            if (!held) {
                m_survey.recordsToUnplace.push_back(record->m_lAspInstId);
                Found(Disagreement::recordWithoutInstance,
                      aspect + " places instance " + record->m_strInstanceName + " in node " +
                          record->m_strNodeName + ", whose chart has none",
                      "the record is marked not inserted (node, program item and instance name "
                      "\"0\")",
                      true, record->m_strNodeName, record->m_lAspInstId);
            }
        }
        // Only nodes (type 1) and circuits (type 2) are tested for their file; records of other
        // types do not give this finding.
        const bool objectGone =
            (record->m_lAspTypeNo == 1 &&
             !platform::FileExists(
                 NodeFilePath(m_project.root, m_project.name, record->m_strName))) ||
            (record->m_lAspTypeNo == 2 && !platform::FileExists(CircuitFilePath(
                                              m_project.root, m_project.name, record->m_strName)));
        if (objectGone) {
            Found(Disagreement::recordWithoutObject,
                  aspect + ": the Varnel project has no such object",
                  "left: the host's aspect still refers to it; delete the aspect or make the "
                  "object again",
                  false);
        }
        // Without a list of the host's aspects the test is left out; otherwise every record would
        // be reported.
        if (m_project.hostAspects && !m_project.hostAspects->count(record->m_lAspInstId)) {
            Found(Disagreement::recordWithoutAspect, aspect + ": the host has no such aspect",
                  "left: the record names a Varnel object; delete it with the object", false);
        }
    }
}

// Asks for an instance id above 0, so that an aspect type's own record does not pass for the
// record of an object.
bool Surveyor::HasRecord(std::int32_t typeNo, const std::string& name) const {
    return std::any_of(m_survey.map.begin(), m_survey.map.end(), [&](const auto& record) {
        return record->m_lAspInstId > 0 && record->m_lAspTypeNo == typeNo &&
               platform::EqualNoCase(record->m_strName, name);
    });
}

// The opposite direction to LookAtRecords: it starts from the files of nodes, circuits and type
// circuits and looks for records of type 1, 2 and 3. A type 2 record named P1 does not cover a
// type circuit P1.
void Surveyor::LookAtTree() {
    const auto found = [this](const char* kind, const std::string& name) {
        Found(Disagreement::objectWithoutRecord,
              std::string(kind) + " " + name + " of the Varnel project: no record names it",
              "left: give it an aspect in the host, or delete it in Varnel", false);
    };
    for (const std::string& node : Nodes()) {
        if (!HasRecord(1, node)) {
            found("node", node);
        }
    }
    for (const std::string& file :
         platform::FindFiles(CircuitFilePath(m_project.root, m_project.name, "*"))) {
        if (!HasRecord(2, NameOfIniFile(file))) {
            found("circuit", NameOfIniFile(file));
        }
    }
    for (const std::string& file :
         platform::FindFiles(TypeCircuitFilePath(m_project.root, m_project.name, "*"))) {
        if (!HasRecord(3, NameOfIniFile(file))) {
            found("type circuit", NameOfIniFile(file));
        }
    }
}

Survey Look(const Project& project, bool sharingHeld) {
    Survey survey;
    Surveyor surveyor(project, survey);
    surveyor.ReadMap();
    surveyor.LookAtLock();
    surveyor.LookAtTemporaries(sharingHeld);
    surveyor.LookAtCharts();
    surveyor.LookAtRecords();
    surveyor.LookAtTree();
    return survey;
}

// The map's lock file, made by the repair and removed when it goes.
class RepairLock {
public:
    // An existing file is overwritten, so the caller must first make sure that no other client's
    // lock file stands there. The file is closed again when the constructor ends; its presence and
    // the holder's text are what others see.
    explicit RepairLock(std::string lockPath) : m_lockPath(std::move(lockPath)) {
        platform::File lockFile(m_lockPath, platform::FileAccess::write,
                                platform::FileShare::denyNone,
                                platform::FileCreation::createAlways);
        const std::string holder = mapfile::LockFileText(mapfile::ThisClient());
        lockFile.Write(holder.data(), holder.size());
    }
    // Runs also when an exception ends the repair, so the lock file does not stay behind.
    ~RepairLock() { platform::DeleteFile(m_lockPath); }
    RepairLock(const RepairLock&) = delete;
    RepairLock& operator=(const RepairLock&) = delete;

private:
    std::string m_lockPath;
};

// Takes the chart tool's project lock of `folder`; false, with who holds it, when
// another does or its lock file cannot be made.
bool TakeToolLock(quendal::ToolLock& tool, const std::string& folder, std::string& holder) {
    try {
        return tool.Acquire(folder, holder);
    } catch (const quendal::QuendalFailure& failure) {
        // The caller writes this text after "is held by", so the message begins with "nobody" when
        // the lock could not be taken for another reason.
        holder = std::string("nobody: ") + failure.what();
        return false;
    }
}

void RemoveStrayElements(const Project& project, Survey& survey, RepairOutcome& outcome) {
    for (const auto& [node, ids] : survey.strayElements) {
        const std::string path =
            quendal::ChartFile(project.root, project.name, quendal::ChartKind::node, node);
        // Stray elements are noted only for a chart that was read, and that chart is stored in the
        // same look, so the key is there.
        quendal::Chart& chart = survey.charts.at(platform::AsciiUpperCase(node));
        for (const std::int32_t id : ids) {
            const auto element = std::find_if(chart.elements.begin(), chart.elements.end(),
                                              [id](const auto& e) { return e.id == id; });
            // The name is used before the erase, which makes the iterator invalid. The search
            // finds its element because the ids come from this same chart.
            outcome.done.push_back("instance " + element->name + " left the chart of node " + node);
            chart.elements.erase(element);
        }
        // Written once for each node, after all its stray elements have gone.
        quendal::WriteChartFile(path, chart);
    }
}

void UnplaceRecords(const Project& project, Survey& survey, RepairOutcome& outcome) {
    // With nothing to unplace the map file is left as it is and not written again.
    if (survey.recordsToUnplace.empty()) {
        return;
    }
    for (const auto& record : survey.map) {
        if (std::find(survey.recordsToUnplace.begin(), survey.recordsToUnplace.end(),
                      record->m_lAspInstId) != survey.recordsToUnplace.end()) {
            // These values make PlacesInstance answer false, so the next look no longer expects an
            // instance for the record.
            record->m_strNodeName = record->m_strPCProgItem = record->m_strInstanceName = "0";
            outcome.done.push_back("the record of aspect " + std::to_string(record->m_lAspInstId) +
                                   " (" + record->m_strName + ") is marked not inserted");
            outcome.unplacedAspects.push_back(record->m_lAspInstId);
        }
    }
    const std::string mapPath = ProjectFilePath(project.root, project.name, ProjectFile::map);
    // An archive made without bytes takes them in: the same SerializeMapList that read the list
    // now writes all of it, changed or not. The file is replaced only once the whole content
    // stands in memory, so an exception while it is built leaves the old map.
    CArchive archive(mapPath);
    SerializeMapList(archive, survey.map);
    platform::ReplaceFileContent(mapPath, archive.Bytes().data(), archive.Bytes().size());
}

} // namespace

const char* DisagreementWords(Disagreement kind) {
    // There is no default case, so a compiler can warn when a new kind is added without words. The
    // return at the end serves values outside the enumeration.
    switch (kind) {
    case Disagreement::instanceWithoutRecord:
        return "instance without record";
    case Disagreement::recordWithoutInstance:
        return "record without instance";
    case Disagreement::recordWithoutObject:
        return "record without Varnel object";
    case Disagreement::objectWithoutRecord:
        return "Varnel object without record";
    case Disagreement::recordWithoutAspect:
        return "record without host aspect";
    case Disagreement::staleLock:
        return "stale lock";
    case Disagreement::staleTemporary:
        return "stale temporary file";
    }
    return "disagreement";
}

std::vector<std::string> ProjectNodes(const Project& project) {
    const std::string folder = NodesFolder(project.root, project.name);
    std::vector<std::string> nodes;
    for (const std::string& name : platform::FindFiles(folder + "\\*")) {
        // A search with "*" can also return the folder itself and its parent. Of the other names
        // only those whose node file exists count, so anything else in the folder is passed over.
        if (name != "." && name != ".." &&
            platform::FileExists(NodeFilePath(project.root, project.name, name))) {
            nodes.push_back(name);
        }
    }
    return nodes;
}

std::vector<Finding> Check(const Project& project) {
    return Look(project, false).findings;
}

// A lock held by another client is reported in `refused`, before anything has been changed and
// with `left` still empty. Exceptions, such as those of ReadMap, pass on to the caller. Otherwise
// `done` tells what changed, `held` what had to wait for the chart tool, and `left` what a fresh
// check still finds.
RepairOutcome Repair(const Project& project) {
    RepairOutcome outcome;
    const std::string mapPath = ProjectFilePath(project.root, project.name, ProjectFile::map);
    const std::string lockPath = ProjectFilePath(project.root, project.name, ProjectFile::lock);
    // Every changer makes its lock file while it holds the map's exclusive sharing
    // lock. Held here first, it keeps any other from making one while the lock file
    // is looked at and, when its holder is gone, removed; a changer that found no lock
    // file before meets the sharing lock, and then the lock file the repair makes.
    std::optional<platform::File> sharing;
    try {
        sharing = mapfile::LockMapSharing(mapPath, platform::FileShare::exclusive);
    } catch (const CFileException&) {
        outcome.refused = "another client reads or writes the map (" + mapPath + ")";
        return outcome;
    }
    if (platform::FileExists(lockPath)) {
        // Only a lock file whose holder is known to have ended may be removed. One that names no
        // holder counts as held, and the refusal says so.
        if (!mapfile::AbandonedLockHolder(lockPath)) {
            const auto holder = mapfile::LockFileHolder(lockPath);
            outcome.refused = "the map is locked by another client (" + lockPath + ", " +
                              (holder ? "process " + std::to_string(holder->process.id) +
                                            " of computer " + holder->computer
                                      : std::string("which names no holder")) +
                              ")";
            return outcome;
        }
        platform::DeleteFile(lockPath);
        outcome.done.push_back("the stale lock file " + lockPath + " was removed");
    }
    {
        const RepairLock lock(lockPath);
        // Looks only now that both locks are held: the map written back below must be the one read
        // under them, or another client's change in between would be lost.
        Survey survey = Look(project, true);
        for (const std::string& temporary : survey.temporaries) {
            platform::DeleteFile(temporary);
            outcome.done.push_back("the temporary file " + temporary + " was removed");
        }
        // The charts are the tool's: they change only under its project lock, so that
        // no chart a user has open is written behind the tool's back.
        quendal::ToolLock tool;
        std::string toolHolder;
        // Without stray elements no chart is written, so the tool's lock is not asked for and a
        // user who has the tool open does not matter.
        if (survey.strayElements.empty()) {
        } else if (TakeToolLock(tool, ProjectFolder(project.root, project.name), toolHolder)) {
            RemoveStrayElements(project, survey, outcome);
        } else {
            // Only the charts' part is put off; the records are still unplaced below.
            outcome.held.push_back("the charts' instances without records: the chart tool's "
                                   "project lock is held by " + toolHolder);
        }
        UnplaceRecords(project, survey, outcome);
    }
    // Released before the check, which asks for the exclusive sharing lock itself and would pass
    // over the temporary files if it did not get it. The repair's lock file is already gone with
    // the block above, so the check sees the project as others will.
    sharing.reset();
    outcome.left = Check(project);
    return outcome;
}

} // namespace projectcheck
