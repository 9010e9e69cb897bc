// NewObjectDiscard.cpp - taking away again an object that a create or copy command
// made, when the command cannot finish.
#include "common/Log.h"
#include "mapping/VRNIMapping.h"

void CVRNIMapping::DiscardNewObject(const std::string& project, const std::string& root,
                                    const std::string& name, LONG typeNo) {
    if (name.empty() || NameExists(name, typeNo))
        return; // an aspect reaches it: it is not this command's to take away
    TraceMessage(("DiscardNewObject: \nProject name: " + project + "\nAsp.Inst.Name : " + name)
                     .c_str());
    m_IProjectAdmin.DeleteObject(project, root, name, typeNo);
}
