// CallProgress.cpp - following an export call's requests to the host.
#include "CallProgress.h"

#include "platform/Environment.h"
#include "tarnway/HostDatabase.h"
#include "tarnway/RequestWatch.h"

#include <algorithm>
#include <charconv>

namespace {

// The one object now following requests, or null. The watch is given a plain function, so
// HeardRequest and Hear reach the object through this pointer.
CallProgress* g_watched = nullptr;

// The exports that go over the circuits of a node, or over a selection.
bool GoesOverMany(const std::string& exportName) {
    // Compares an upper-case copy by substring, so EOVRNInitialize matches INITIALIZE while
    // EOVRNInit does not.
    std::string name = exportName;
    for (char& c : name) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    for (const char* many : {"LOCATECIRCUIT", "UPDATEPARAMETER", "GENERATEDB", "INITIALIZE"}) {
        if (name.find(many) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// NAME:=NUMBER of the arguments; 0 when there is none.
long LongArgument(const std::vector<std::string>& arguments, const std::string& name) {
    // The := in the prefix keeps ASPINSTID1 from matching ASPINSTID12. With duplicates the last
    // readable number wins.
    const std::string prefix = name + ":=";
    long value = 0;
    for (const auto& argument : arguments) {
        if (argument.rfind(prefix, 0) == 0) {
            std::from_chars(argument.data() + prefix.size(), argument.data() + argument.size(),
                            value);
        }
    }
    return value;
}

void HeardRequest(const char* data, const std::vector<TwLong>& aspectIds) {
    std::vector<long> ids(aspectIds.begin(), aspectIds.end());
    CallProgress::Hear(data, ids);
}

} // namespace

CallProgress::CallProgress(const Suite& suite, const std::string& project,
                           const std::string& exportName, const std::vector<std::string>& arguments)
    : m_what(exportName) {
    // When any of these holds, the object stays idle and m_watching stays false; a watch already
    // running is left alone.
    if (!GoesOverMany(exportName) || !platform::StandardErrorIsTerminal() || g_watched != nullptr) {
        return;
    }
    const auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
    const TwLong projectId = db.ProjectId(project);
    std::map<TwLong, std::string> objects;
    for (const auto& object : db.Objects(projectId)) {
        objects[object.id] = object.customerId.name;
    }
    for (const auto& aspect : db.Aspects(projectId)) {
        m_objectNames[aspect.id] = objects[aspect.objectId];
    }
    // MULTI_TARGET:=2 collects ASPINSTID1 and ASPINSTID2. Without it the selection is empty, and
    // targets can come only from a FILTERTREE request.
    const long selected = LongArgument(arguments, "MULTI_TARGET");
    std::vector<long> selection;
    for (long i = 1; i <= selected; ++i) {
        selection.push_back(LongArgument(arguments, "ASPINSTID" + std::to_string(i)));
    }
    // Set after the database reads: if one throws, the destructor does not run and could not clear
    // the pointer.
    g_watched = this;
    m_watching = true;
    tarnway::WatchRequests(HeardRequest);
    Targets(selection);
}

CallProgress::~CallProgress() {
    // Only the object that set the watch may end it; an idle one would otherwise cut off
    // another's.
    if (m_watching) {
        tarnway::WatchRequests(nullptr);
        g_watched = nullptr;
    }
}

void CallProgress::Hear(const char* data, const std::vector<long>& aspectIds) {
    if (g_watched == nullptr) {
        return;
    }
    const std::string request = data;
    if (request == "FILTERTREE") {
        g_watched->Targets(aspectIds);
    } else if (request == "AD" && !aspectIds.empty()) {
        g_watched->Reached(aspectIds.front());
    }
}

// A single target needs no progress line.
void CallProgress::Targets(const std::vector<long>& aspectIds) {
    // A list of one or none also leaves earlier targets and their progress line in place.
    if (aspectIds.size() > 1) {
        m_targets = aspectIds;
        m_progress = std::make_unique<Progress>(m_what, m_targets.size());
    }
}

void CallProgress::Reached(long aspectId) {
    // The position counts from 0: with targets 5, 8, 9, reaching 8 shows 1. Ids outside the list
    // are ignored.
    const auto at = std::find(m_targets.begin(), m_targets.end(), aspectId);
    if (m_progress && at != m_targets.end()) {
        m_progress->Show(static_cast<std::size_t>(at - m_targets.begin()), m_objectNames[aspectId]);
    }
}
