// HelpProjectCopy.h - an exported object's copy in the help project "EOVRN" beside
// the export, which the re-import copies back out of.
#pragma once

#include "clients/ProjectAdmin.h"
#include "export/ExportAspectTypes.h"

#include <string>

// The help project's name, which is also its folder's below the export root.
inline constexpr const char* kExportHelpProject = "EOVRN";

// Puts object `name` of project `project` under `root` into the help project under
// `exportRoot`, under the same name. An earlier export may have left it there: the
// same object is taken as it is, another one of that name is replaced. True when the
// help project holds the object afterwards.
bool CopyIntoHelpProject(ProjectAdmin& admin, const ExportAspectType& type,
                         const std::string& project, const std::string& root,
                         const std::string& exportRoot, const std::string& name);
