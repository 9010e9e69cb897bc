// HostProject.h - the suite's host database, opened on the suite's host project,
// with the look-ups the host commands share.
#pragma once

#include "Commands.h"
#include "Suite.h"
#include "tarnway/HostDatabase.h"

#include <string>

class HostProject {
public:
    // Opens the host database of the suite that --suite or ORVANI_SUITE names, on the
    // project sessions open (--project, else the one created last).
    explicit HostProject(const CommandContext& context);

    tarnway::HostDatabase& Database() { return m_db; }
    const tarnway::HostDatabase& Database() const { return m_db; }
    TwLong Id() const { return m_projectId; }
    const std::string& Name() const { return m_projectName; }

    // The object whose first "Customer ID" is named `name`; a UsageError when the
    // project has none.
    tarnway::ObjectRow Object(const std::string& name) const;
    // TRUE when an object of the project is named `name`.
    bool HasObject(const std::string& name) const;
    // An aspect on an object of the project; a UsageError when there is none.
    tarnway::AspectRow Aspect(TwLong aspectId) const;

private:
    HostProject(const SuiteSettings& settings, std::string project);

    tarnway::HostDatabase m_db;
    std::string m_projectName;
    TwLong m_projectId = 0;
};

// A project name becomes a folder name: a UsageError unless it is a plain name.
void CheckProjectName(const std::string& name);
// The host project of that name and, in it, the engineering object that carries its
// name; each made when missing. The project's id.
TwLong EnsureHostProject(tarnway::HostDatabase& db, const std::string& name);
