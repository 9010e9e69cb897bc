// ProjectOptionsCommands.cpp - Set Options and Update Quendal Data: commands on the
// Varnel project as a whole, carried out by the Varnel server.
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"
#include "project/ProjectRoots.h"

// The options dialog and what it changes are Varnel's; the library reads the
// options later, from the project options file.
BOOL CVRNIMapping::VRNISetOptions(const std::string& project, const std::string& root) {
    TraceMessage(("VRNISetOptions: \nProject name: " + project + "\nProj.Root : " + root).c_str());
    return m_IProjectAdmin.SetOptions(project, root);
}

BOOL CVRNIMapping::VRNIUpdateQdlData(const std::string& project, const std::string& root,
                                     const std::string& view) {
    // The command has one view; any other (its case included) shows the command's help.
    constexpr int kUpdateQdlDataHelp = 16;
    if (view != GLoadString(IDS_SUMMARY_FORM_VIEW)) {
        ShowCommandHelp(view, kUpdateQdlDataHelp);
        return TRUE;
    }
    // What Varnel answers in the two texts is its own business.
    std::string nodes;
    std::string circuits;
    return m_IProjectAdmin.UpdateQdlData(project, root, nodes, circuits);
}
