// HostProject.cpp - the project a command works on, and its objects and aspects.
#include "HostProject.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace {

// Settles which project a command works on and finds objects and aspects in it. SessionProject
// takes the wanted name from the option or the suite's settings, and FindProject turns it into the
// host's own spelling. HostProject keeps the open database, that name and the project's id, and
// its look-ups ask the database for the rows of that id at each call. What is not found ends in a
// Refusal, except in HasObject and FindProject, which report it in their result. EnsureHostProject
// adds a missing project and its object instead of refusing.
std::optional<tarnway::ObjectRow> FindObject(const tarnway::HostDatabase& db, TwLong projectId,
                                             const std::string& name) {
    const auto objects = db.Objects(projectId);
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& object) {
        return object.customerId.name == name;
    });
    if (found == objects.end()) {
        return std::nullopt;
    }
    // The row is returned as a copy because the list it was found in ends with this function.
    return *found;
}

} // namespace

// The temporary Suite lives until the other constructor has returned, which is long enough because
// no member keeps a reference to it.
HostProject::HostProject(const CommandContext& context)
    : HostProject(Suite(Suite::Locate(context.suiteOption)), context.projectOption) {}

// SessionProject opens the database a second time for its own check. The id is looked up last, in
// the body, because it needs the name in the host's spelling.
HostProject::HostProject(const Suite& suite, const std::string& option)
    : m_db(tarnway::HostDatabase::Open(suite.Settings().hostDatabase)),
      m_projectName(SessionProject(suite, option)) {
    m_projectId = m_db.ProjectId(m_projectName);
}

// FindObject compares names exactly, so "pump7" does not find PUMP7, although project names match
// without regard to case.
tarnway::ObjectRow HostProject::Object(const std::string& name) const {
    auto object = FindObject(m_db, m_projectId, name);
    if (!object) {
        throw Refusal("project " + m_projectName + " has no engineering object named '" + name +
                      "'");
    }
    return *object;
}

bool HostProject::HasObject(const std::string& name) const {
    return FindObject(m_db, m_projectId, name).has_value();
}

// Only this project's aspects are searched, so the id of an aspect in another project is refused
// too.
tarnway::AspectRow HostProject::Aspect(TwLong aspectId) const {
    const auto aspects = m_db.Aspects(m_projectId);
    const auto found = std::find_if(aspects.begin(), aspects.end(),
                                    [&](const auto& aspect) { return aspect.id == aspectId; });
    if (found == aspects.end()) {
        throw Refusal("project " + m_projectName + " has no aspect " + std::to_string(aspectId) +
                      " (its aspects: orvani host aspects)");
    }
    return *found;
}

std::string FindProject(const tarnway::HostDatabase& db, const std::string& name) {
    const auto projects = db.Projects();
    // An exact match goes first. With projects Plant and PLANT, "PLANT" gives the second although
    // the first also matches without case; "plant" gives whichever the host lists first.
    for (const auto& project : projects) {
        if (project.name == name) {
            return project.name;
        }
    }
    for (const auto& project : projects) {
        if (platform::EqualNoCase(project.name, name)) {
            return project.name;
        }
    }
    return {};
}

std::string ProjectNames(const tarnway::HostDatabase& db) {
    std::string names;
    for (const auto& project : db.Projects()) {
        names += (names.empty() ? "" : ", ") + project.name;
    }
    return names.empty() ? "none yet" : names;
}

std::string SessionProject(const Suite& suite, const std::string& option) {
    const std::string wanted = option.empty() ? suite.Settings().project : option;
    // Opened before the test for an empty name because both refusals list the suite's projects.
    const auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
    if (wanted.empty()) {
        throw Refusal("the suite has no current project: make one with `orvani project create "
                      "NAME` or choose one with `orvani project use NAME` (its projects: " +
                      ProjectNames(db) + ")");
    }
    const std::string found = FindProject(db, wanted);
    if (found.empty()) {
        throw Refusal("the suite has no project '" + wanted +
                      "' (its projects: " + ProjectNames(db) + ")");
    }
    return found;
}

void AnnounceProject(const Suite& suite, const std::string& project) {
    std::cerr << "project " << project << " in " << suite.Folder() << "\n";
}

void CheckProjectName(const std::string& name) {
    // "." and ".." would name the folder itself or its parent, and the characters listed are those
    // Windows forbids in file names, the path separators among them.
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of("\\/:*?\"<>|") == std::string::npos;
    if (!plain) {
        throw UsageError("\"" + name + "\" cannot name a project: use a plain folder name");
    }
}

// A repeated call with the same name adds nothing, and one after a run that ended between the two
// steps adds just the object.
TwLong EnsureHostProject(tarnway::HostDatabase& db, const std::string& name) {
    const std::string known = FindProject(db, name);
    const TwLong projectId = known.empty() ? db.AddProject(name) : db.ProjectId(known);
    const auto objects = db.Objects(projectId);
    if (std::none_of(objects.begin(), objects.end(),
                     [&](const auto& object) { return object.customerId.name == name; })) {
        db.AddObject(projectId, {name, "Project " + name, "", ""});
    }
    return projectId;
}
