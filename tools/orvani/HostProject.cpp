// HostProject.cpp - opening the suite's host project and finding its objects and
// aspects.
#include "HostProject.h"

#include "HostCaller.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<tarnway::ObjectRow> FindObject(const tarnway::HostDatabase& db, TwLong projectId,
                                             const std::string& name) {
    const auto objects = db.Objects(projectId);
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& object) {
        return object.customerId.name == name;
    });
    if (found == objects.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace

HostProject::HostProject(const CommandContext& context)
    : HostProject(Suite(Suite::Locate(context.suiteOption)).Settings(), context.projectOption) {}

HostProject::HostProject(const SuiteSettings& settings, std::string project)
    : m_db(tarnway::HostDatabase::Open(settings.hostDatabase)),
      m_projectName(project.empty() ? settings.project : std::move(project)) {
    if (m_projectName.empty()) {
        throw UsageError("the suite has no project yet: make one with `orvani project create "
                         "NAME`, or name one with --project");
    }
    m_projectId = m_db.ProjectId(m_projectName);
}

tarnway::ObjectRow HostProject::Object(const std::string& name) const {
    auto object = FindObject(m_db, m_projectId, name);
    if (!object) {
        throw UsageError("project " + m_projectName + " has no engineering object named '" + name +
                         "'");
    }
    return *object;
}

bool HostProject::HasObject(const std::string& name) const {
    return FindObject(m_db, m_projectId, name).has_value();
}

tarnway::AspectRow HostProject::Aspect(TwLong aspectId) const {
    const auto aspects = m_db.Aspects(m_projectId);
    const auto found = std::find_if(aspects.begin(), aspects.end(),
                                    [&](const auto& aspect) { return aspect.id == aspectId; });
    if (found == aspects.end()) {
        throw UsageError("project " + m_projectName + " has no aspect " + std::to_string(aspectId));
    }
    return *found;
}

void CheckProjectName(const std::string& name) {
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of("\\/:*?\"<>|") == std::string::npos;
    if (!plain) {
        throw UsageError("\"" + name + "\" cannot name a project: use a plain folder name");
    }
}

TwLong EnsureHostProject(tarnway::HostDatabase& db, const std::string& name) {
    TwLong projectId = 0;
    try {
        projectId = db.ProjectId(name);
    } catch (const std::runtime_error&) {
        projectId = db.AddProject(name);
    }
    const auto objects = db.Objects(projectId);
    if (std::none_of(objects.begin(), objects.end(),
                     [&](const auto& object) { return object.customerId.name == name; })) {
        db.AddObject(projectId, {name, "Project " + name, "", ""});
    }
    return projectId;
}
