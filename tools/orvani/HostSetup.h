// HostSetup.h - the host's side of a new suite: its administrative database.
#pragma once

#include "Suite.h"

// Creates the host database with the suite's host user.
void CreateHostDatabase(const SuiteSettings& settings);
