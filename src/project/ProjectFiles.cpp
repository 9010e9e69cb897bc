// ProjectFiles.cpp - names of a project's files.
#include "project/ProjectFiles.h"

#include "common/Message.h"
#include "common/ProjectFiles.h"

// Joins path parts as given and adds an ending from the string resources; callers test host names
// with IsProjectFolderName first.
std::string ProjectFileName(const std::string& root, const std::string& folder,
                            const std::string& stem, UINT endingId) {
    return root + "\\" + folder + "\\" + stem + GLoadString(endingId);
}

bool IsProjectFolderName(const std::string& name) {
    return !name.empty() && IsPlainFileName(name);
}
