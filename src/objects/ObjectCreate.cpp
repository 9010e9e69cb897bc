// ObjectCreate.cpp - the create worker: makes the Varnel object behind a new host
// aspect and tells the dispatcher its name.
//
// An object arrives in one of three ways: interactively (no "Name": an empty object
// under a name of the library's own), imported with its attribute values and data
// files ("Name" set), or re-imported from the project's export ("Data5" "EXPORT":
// copied back out of the help project "EOVRN").
#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"
#include "objects/NewObjectName.h"
#include "objects/ObjectCreateCall.h"
#include "objects/ObjectCreateReimport.h"
#include "platform/AsciiText.h"
#include "platform/File.h"

namespace {

// After a create method answered FALSE: a refusal by the user inside Varnel is no
// failure of the command; the dispatcher takes the aspect away again.
BOOL AcceptRefusal(CVRNIMapping& mapping) {
    if (mapping.m_IProjectAdmin.LastError() < -1)
        return FALSE;
    mapping.m_bDeclined = TRUE;
    return TRUE;
}

} // namespace

BOOL CVRNIMapping::VRNICreate(const std::string& strProject, const std::string& strProjectRoot,
                              const std::string& strEOName, LONG nAspTypeNo,
                              const std::string& strAspInstDescr, NodeAttributes* pAttributes) {
    // No attribute block (a create by hand): as from a host that sent none.
    static const NodeAttributes kNoAttributes;
    const NodeAttributes& attributes = pAttributes ? *pAttributes : kNoAttributes;
    TraceMessage(("VRNICreate: \nProject name: " + strProject + "\nProj.Root : " + strProjectRoot +
                  "\nEOName : " + strEOName + "\nAspInstDescr : " + strAspInstDescr +
                  "\nAsp.Type No : " + std::to_string(nAspTypeNo))
                     .c_str());
    // Cleared before anything can fail, so that no earlier call's results linger.
    m_strNewObjectName.clear();
    m_bDeclined = FALSE;
    m_bObjectMade = FALSE;
    ObjectCreateCall call(strProject, strProjectRoot, strEOName, strAspInstDescr, nAspTypeNo,
                          attributes);
    if (!call.options.SetPath(strProjectRoot, strProject))
        return FALSE;
    call.bReimport = attributes[ATTR_DATA5] == kReimportMark;

    // A name from the host becomes a folder or file name of the project: it must not
    // lead out of it. The node a circuit is inserted in goes into the mapping record,
    // and the chart commands later open that node's files by it. Checked before
    // anything is written or asked of Varnel.
    const ObjectKind* kind = FindObjectKind(nAspTypeNo);
    const std::string& nodeName = attributes[ATTR_NODE_NAME];
    for (const std::string* pathName : {&call.Name(), &nodeName}) {
        if (kind && !pathName->empty() && *pathName != "0" && !IsPlainFileName(*pathName)) {
            GErrorMessage(IDM_NAME_LEAVES_PROJECT, MB_OK, pathName->c_str());
            return FALSE;
        }
    }
    if (call.bReimport) {
        // A re-import needs the help project an export made: without it nothing can
        // be copied back, and its root must not go into the roots list either.
        call.strExportRoot = ExportRootOf(call.DataFolder());
        if (call.strExportRoot.empty() ||
            !platform::DirectoryExists(ProjectFolder(call.strExportRoot, kHelpProjectName))) {
            GErrorMessage(IDM_DATA_FOLDER_MISSING, MB_OK, call.DataFolder().c_str(),
                          call.Name().c_str());
            return FALSE;
        }
        if (!AddExportRoot(call.strExportRoot) || !WriteBulkData(call.options, strProject, "1"))
            return FALSE;
    }
    if (nAspTypeNo == 0)
        return CreateProjectObject(call);
    if (!kind) {
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, nAspTypeNo);
        return FALSE;
    }
    return CreateVarnelObject(call, *kind);
}

BOOL CVRNIMapping::CreateProjectObject(const ObjectCreateCall& call) {
    const std::string& project = call.strProject;
    const std::string& root = call.strProjectRoot;
    if (!platform::FileExists(ProjectFilePath(root, project, ProjectFile::options)) &&
        !m_IProjectAdmin.CreateProject(project, root))
        return AcceptRefusal(*this);
    m_strProjectRoot = root;
    m_strProject = project;
    m_strNewObjectName = project;
    return TRUE;
}

// Nodes, circuits and type circuits.
BOOL CVRNIMapping::CreateVarnelObject(const ObjectCreateCall& call, const ObjectKind& kind) {
    const NewObjectName newName = BuildNewObjectName(
        *this, kind, call.strEOName, call.strAspInstDescr, call.options, kind.generatedTrace);
    const bool generated = newName.generated;
    const std::string& name = newName.name;

    // Only an object that was copied out of the help project goes by the "Name" it
    // had there; every other one by the name Varnel gave it.
    const bool empty = generated || call.Name().empty();
    const bool copied = !empty && call.bReimport;
    const std::string& asked = empty ? name : call.Name();
    // A type circuit that is there already is left as it is by Varnel; it is not
    // this call's to take away again.
    const bool wasThere = platform::FileExists(
        ObjectIniFilePath(call.strProjectRoot, call.strProject, kind.nAspTypeNo, asked));
    if (empty) {
        if (!CreateEmptyObject(call, kind, name))
            return FALSE;
        if (m_bDeclined)
            return TRUE;
    } else if (!(call.bReimport ? ReimportObject(call, kind) : ImportObject(call, kind))) {
        return FALSE;
    }

    if (copied) {
        m_strNewObjectName = call.Name();
    } else {
        m_strNewObjectName = m_IProjectAdmin.LastObjectName();
        if (m_strNewObjectName.empty())
            m_strNewObjectName = name;
    }
    if (wasThere && platform::EqualNoCase(m_strNewObjectName, asked))
        m_bObjectMade = FALSE;
    // From here on a failure takes the new object away again, so that the next try
    // can make it under the same name.
    const auto discard = [&] {
        if (m_bObjectMade)
            DiscardNewObject(call.strProject, call.strProjectRoot, m_strNewObjectName,
                             kind.nAspTypeNo);
        m_bObjectMade = FALSE;
        return FALSE;
    };
    if (generated && !WriteNewNumber(kind.nAspTypeNo, call.options)) {
        GErrorMessage(IDM_LAST_NUMBER_NOT_WRITTEN, MB_OK, call.strProject.c_str());
        return discard();
    }
    if (call.bReimport && !WriteBulkData(call.options, call.strProject, "0"))
        return discard();
    if (!NewObjectNameIsFree(call, kind))
        return discard();
    return TRUE;
}

// The plain create method: an empty object named `strName`.
BOOL CVRNIMapping::CreateEmptyObject(const ObjectCreateCall& call, const ObjectKind& kind,
                                     const std::string& strName) {
    if ((m_IProjectAdmin.*kind.create)(call.strProject, call.strProjectRoot, strName)) {
        m_bObjectMade = TRUE;
        return TRUE;
    }
    return AcceptRefusal(*this);
}

// Whether no aspect of the kind is bound to the new name yet. Several aspects may
// share one type circuit: re-imported ones always, others when the user wants a
// reference.
BOOL CVRNIMapping::NewObjectNameIsFree(const ObjectCreateCall& call, const ObjectKind& kind) {
    const std::string& name = m_strNewObjectName;
    if (!NameExists(name, kind.nAspTypeNo))
        return TRUE;
    if (kind.nAspTypeNo == 3) {
        if (call.bReimport ||
            GQuestionMessage(IDM_REFERENCE_TYPE_CIRCUIT, MB_YESNO, name.c_str()) == IDYES)
            return TRUE;
    }
    GErrorMessage(kind.idAlreadyExists, MB_OK, name.c_str());
    return FALSE;
}
