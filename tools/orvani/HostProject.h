// HostProject.h - the suite's host database, opened on the project a command works
// on, with the look-ups the host commands share; and which project that is.
#pragma once

#include "Commands.h"
#include "Suite.h"
#include "tarnway/HostDatabase.h"

#include <string>

class HostProject {
public:
    // Opens the host database of the suite that --suite or ORVANI_SUITE names, on the
    // project the command works on (SessionProject).
    explicit HostProject(const CommandContext& context);

    tarnway::HostDatabase& Database() { return m_db; }
    const tarnway::HostDatabase& Database() const { return m_db; }
    TwLong Id() const { return m_projectId; }
    const std::string& Name() const { return m_projectName; }

    // The object whose first "Customer ID" is named `name`; a Refusal when the
    // project has none.
    tarnway::ObjectRow Object(const std::string& name) const;
    // TRUE when an object of the project is named `name`.
    bool HasObject(const std::string& name) const;
    // An aspect on an object of the project; a Refusal when there is none.
    tarnway::AspectRow Aspect(TwLong aspectId) const;

private:
    HostProject(const Suite& suite, const std::string& option);

    tarnway::HostDatabase m_db;
    std::string m_projectName;
    TwLong m_projectId = 0;
};

// The project a command works on: `option` (--project) when given, else the suite's
// current one; named as the host names it. The host matches project names without
// regard to case, so "plant2" is the project PLANT2. A Refusal that lists the
// suite's projects when it has no such project, or none at all.
std::string SessionProject(const Suite& suite, const std::string& option);
// The host's project that `name` names, matched as the host matches project names;
// empty when there is none.
std::string FindProject(const tarnway::HostDatabase& db, const std::string& name);
// "PLANT, PLANT2", or "none yet".
std::string ProjectNames(const tarnway::HostDatabase& db);

// The first line of a command that changes a project says which one, and in which
// suite, on standard error (standard output keeps what scripts read).
void AnnounceProject(const Suite& suite, const std::string& project);

// A project name becomes a folder name: a UsageError unless it is a plain name.
void CheckProjectName(const std::string& name);
// The host project of that name and, in it, the engineering object that carries its
// name; each made when missing. The project's id.
TwLong EnsureHostProject(tarnway::HostDatabase& db, const std::string& name);
