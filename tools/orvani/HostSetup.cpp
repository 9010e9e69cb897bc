// HostSetup.cpp - the host database of a new suite.
#include "HostSetup.h"

#include "tarnway/HostDatabase.h"

void CreateHostDatabase(const SuiteSettings& settings) {
    auto host = tarnway::HostDatabase::Create(settings.hostDatabase);
    host.AddProject(settings.project);
    host.AddUser(settings.user, settings.password);
}
