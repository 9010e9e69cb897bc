// ProjectAdminForCall.h - the Varnel project administration server for one
// project-level call (delete, import), started for the library's own version.
#pragma once

#include "platform/WinTypes.h"

class CVRNIMapping;

// Sets the mapping object's Varnel version to the library's file version and starts
// "VRN32.ProjectAdmin." + version as its m_IProjectAdmin. When the server cannot be
// started, says so in a plain box titled with the host's title and returns FALSE.
BOOL StartProjectAdminForCall(CVRNIMapping& mapping);

// Releases the server on every way out of the call that started it.
class ProjectAdminRelease {
public:
    explicit ProjectAdminRelease(CVRNIMapping& mapping) : m_mapping(mapping) {}
    ~ProjectAdminRelease();
    ProjectAdminRelease(const ProjectAdminRelease&) = delete;
    ProjectAdminRelease& operator=(const ProjectAdminRelease&) = delete;

private:
    CVRNIMapping& m_mapping;
};
