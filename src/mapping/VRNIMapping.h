// VRNIMapping.h - the mapping object: one per host session, or per project-level
// call. It holds the session, the host connection, the project's mapping records
// and the automation drivers; the workers of every command are its members.
#pragma once

#include "clients/ProjectAdmin.h"
#include "common/ResourceId.h"
#include "host/TwConnection.h"
#include "mapping/CallerKind.h"
#include "mapping/ChartBatch.h"
#include "mapping/InstanceNaming.h"
#include "mapping/MapParam.h"
#include "mapping/MapRecordList.h"
#include "mapping/MappingCall.h"
#include "mapping/QdlConnectKinds.h"
#include "platform/File.h"
#include "platform/WinTypes.h"

#include "EovrnVersion.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CArchive;
class DropHandler;
struct DispatchLookup;
class CEOOptions;
class MapIndex;
struct NodeAttributes;
struct ObjectCreateCall;
struct ObjectKind;

// What the mapping object holds of the chart commands, which lie above it: their types
// are declared here and defined with the commands (charts/QdlAutomation.h,
// charts/QdlConnection.h, charts/SymbolValues.h). The objects, one ChartTools
// (charts/ChartTools.h), are made by the constructor, defined above the workers
// (dispatch/MappingObject.cpp).
struct ChartTools;
class QdlAutomation;
class CSymbolValues;
struct QdlObjectFiles;
struct SymbolAspect;
struct InstanceCounters;
enum class SymbolStep;

// The workers of the commands are virtual, so that tests can stand in for the ones
// a command does not exercise.
class CVRNIMapping {
public:
    CVRNIMapping();
    virtual ~CVRNIMapping();
    CVRNIMapping(const CVRNIMapping&) = delete;
    CVRNIMapping& operator=(const CVRNIMapping&) = delete;

    // Session -------------------------------------------------------------
    std::string m_strConnect;
    std::string m_strProject;
    std::string m_strUser;
    std::string m_strPassword; // only ever used to connect to the host
    std::string m_strProjectPath;
    std::string m_strProjectRoot;
    DWORD m_hHostError = 0;
    CTwConnection m_Host;

    // One multi-target export call.
    BOOL m_bMultiConfirmed = FALSE;
    int m_nMultiDone = 0;
    int m_nMultiProblems = 0;
    // The aspects of the selection whose command answered TRUE without doing its work
    // (the tool or the map kept by another client): the series' end says so.
    int m_nMultiNotDone = 0;

    BOOL m_bDeclined = FALSE;
    std::string m_Brennikenv; // the suite's environment directory
    int m_nLogOpened = 0;     // what OpenLogFile said for the current command
    BOOL m_bBatchMode = FALSE;

    // Mapping file ----------------------------------------------------------
    // The records, as a std::list<std::unique_ptr<CMapParam>>; a reload keeps the
    // file's content and makes the list only when something asks for it.
    MapRecordList m_MapList;
    std::string m_szFileName;
    std::string m_szLockFileName;
    std::string m_szSavFileName;
    BOOL m_bHoldsMapLock = FALSE; // this object made the lock file and has not removed it
    // The mapping file m_MapList holds exactly, as last read or written by this object.
    // A writer replaces the file by a rename, so every write makes another file: a
    // reload that finds this same file keeps the list instead of parsing it again.
    // Whatever changes the list without writing it back forgets it. While it is held,
    // the look-ups answer from an index of the list instead of walking it.
    std::optional<platform::FileIdentity> m_MapFileHeld;

    // Mapping file: reload, write-back, record changes and look-ups. A changer
    // reloads with ReadAgainMapFile(FALSE), which takes the lock, and gives it back
    // with WriteMapFile(FALSE).
    BOOL ReadAgainMapFile(BOOL bReadOnly);
    BOOL WriteMapFile(BOOL bKeepLock);
    // Modes 5 and 6: the caller holds the lock and the list is current.
    BOOL UpdateMapRecord(LONG lAspInstId, const std::string& strNodeName,
                         const std::string& strPCProgItem, const std::string& strInstanceName,
                         int nMode);
    BOOL AddAspectTypeRecord(LONG lAspTypeId, LONG lAspTypeNo, const std::string& strName);
    // Whether the map could be changed now, asked before a command makes an object
    // whose record the map must then take: another client's lock file is waited for
    // (question 196) and the exclusive sharing lock tried once (question 193, or the
    // reason this user cannot change the map, shown). Takes no lock and keeps none.
    BOOL MapCanBeChanged();
    void Serialize(CArchive& ar); // m_MapList in the mapping file's form

    BOOL FindAspTypeName(LONG lAspTypeId, std::string& strName) const;
    BOOL FindAspTypeIdByName(const std::string& strName, LONG& lAspTypeId) const;
    BOOL FindAspInstIdByName(const std::string& strName, LONG& lAspInstId) const;
    BOOL FindNameByAspInstId(LONG lAspInstId, std::string& strName) const;
    BOOL FindCircuitPlace(LONG lAspInstId, std::string& strNodeName, std::string& strPCProgItem,
                          std::string& strInstanceName) const;
    BOOL AspTypeIdExists(LONG lAspTypeId) const;
    BOOL NameExists(const std::string& strName, LONG lAspTypeNo) const;
    BOOL NameUsedTwice(const std::string& strName, LONG lAspTypeNo) const;
    BOOL IsNotInserted(LONG lAspInstId) const;

    // How long a changer waits, after opening the map, before it looks for a rival's
    // lock file once more (milliseconds). None: the look straight after the exclusive
    // open already sees any rival that got there first (ReadAgainMapFile says why).
    // Tests set a second to act as clients that still wait.
    DWORD m_dwLockRaceWait = 0;
    // How long a retry question that nobody answered waits before the next try
    // (milliseconds): a run without a person gives another client that long to finish
    // before it asks again, a bounded number of times. Tests shorten it.
    DWORD m_dwRetryPause = 1000;

    // Map/text conversion: the mapping file to its text form beside it and back, over
    // a record list of their own that is empty between conversions.
    BOOL ConvertBinaryToText(const std::string& strProject, const std::string& strProjectRoot);
    BOOL ConvertTextToBinary(const std::string& strProject, const std::string& strProjectRoot);
    void SerializeText(CArchive& ar); // m_ConvertList in the text form
    CMapList m_ConvertList;

    // Project create: the steps of VRNIProjectCreate --------------------------
    BOOL RegisterAspectType(const std::string& strTypeName, const std::string& strDescription,
                            LONG& lAspTypeId, TwHandle hTw);
    BOOL RegisterCommandView(LONG lAspTypeId, const std::string& strCmdName,
                             const std::string& strCmdDesc, const std::string& strViewDesc,
                             const std::string& strViewName, TwHandle hTw);
    BOOL GetEOIdProjTMXDef(const std::string& strProject, TwHandle hTw, LONG& lEOId);
    // Its steps; the ids are those the host gave the types, in registration order.
    using ProjectAspectTypeIds = std::array<LONG, 6>;
    BOOL ConnectProjectHost(const std::string& strConnect, const std::string& strProject,
                            const std::string& strUser, const std::string& strPassword,
                            const std::string& strSysAbbrev, const std::string& strSysName,
                            const std::string& strProjectPath);
    BOOL LoadProjectMap(const std::string& strProject, const std::string& strProjectRoot,
                        BOOL& bExisting);
    BOOL RegisterProjectAspectTypes(BOOL bExisting, ProjectAspectTypeIds& ids);
    BOOL AddMissingAspectTypeRecord(LONG lAspTypeId, LONG lAspTypeNo, const std::string& strName);
    BOOL RegisterProjectCommandViews(const ProjectAspectTypeIds& ids);
    BOOL CreateNewProject(const std::string& strProject, const std::string& strProjectRoot,
                          const ProjectAspectTypeIds& ids);
    BOOL CreateProjectMap(const ProjectAspectTypeIds& ids);

    std::string m_strHostTitle;
    std::string m_strVRNVersion = eovrn::kVersionText;
    std::string m_strProjectAdminProgId;
    ProjectAdmin m_IProjectAdmin;
    BOOL m_bDropRegistered = FALSE;

    // A plain box: no owner, titled with the host's title.
    int SessionBox(const std::string& text, UINT type) const;

    // The function-chart tool ------------------------------------------------
    // The tool's client and the symbol values below, owned here.
    std::unique_ptr<ChartTools> m_pChartTools;
    // One connection at a time, made for one command and ended before it returns.
    QdlAutomation& m_IQDL;
    // Problems met by the current chart command; summarised at its end.
    int m_nProblems = 0;
    // While a run works on many circuits over one node connection: the save and the
    // usage records it owes, made once by CommitChartBatch (ChartBatch.h). Unset,
    // every circuit's update saves the chart and writes its record itself.
    ChartBatch* m_pChartBatch = nullptr;
    // The run's save and records: under the map's lock (taken here unless held, and
    // then given back), the chart saved, the records written, then the host's marks.
    // FALSE after the message (`lockEscape` when the map cannot be had or a record is
    // gone): the chart and the map are both as they were, or both hold the run.
    BOOL CommitChartBatch(ResourceId<> lockEscape);
    // The last Initialize took instances out of a node chart and saved it.
    BOOL m_bInstancesTakenOut = FALSE;

    // Writes qdl.ini for the object, then connects as ConnectQdlObject.
    QdlConnectResult ConnectQdl(QdlMode mode, const std::string& projectRoot,
                                std::string& projectName, std::string& objectName);
    // Starts or binds the tool for the object and takes its lock. When the tool is
    // started by prog id, project and object come back in upper case, as the tool
    // shows them.
    QdlConnectResult ConnectQdlObject(QdlMode mode, const QdlObjectFiles& files,
                                      std::string& projectName, std::string& objectName,
                                      QdlBindFailure bindFailure = QdlBindFailure::startFailed);
    // Ends a connection whose lock was taken.
    void DisconnectQdl();
    // Reports a failed tool operation under `headText` and counts one problem.
    // FALSE when the user stops the command.
    BOOL ReportQdlFailure(const std::string& headText);
    // After the message of a failed tool operation: what the tool said of it (its code,
    // its reason, such as a chart file it cannot read, and its list file), logged and
    // shown, when it said anything.
    void ShowQdlReason();
    // At the end of a selection of `multiTarget` aspects: when some of them were not
    // processed, message 240 (logged and shown) in place of the success message; false
    // when every aspect was.
    bool ReportSelectionNotAllDone(int multiTarget);
    // A log or list file opened in the Varnel tool's editor; FALSE, after a box saying
    // so, when the editor cannot be started.
    BOOL ShowInEditor(const std::string& path);
    // The steps of a connection. Each shows its own message when it fails; the
    // lock's refusal leaves m_IQDL empty.
    BOOL HandOverToQdl(const QdlObjectFiles& files, const std::string& mode);
    BOOL StartQdl(const std::string& progId, const std::string& version);
    BOOL BindQdl(const std::string& odbFile, const std::string& mode, const std::string& project,
                 const std::string& object,
                 QdlBindFailure bindFailure = QdlBindFailure::startFailed);
    BOOL AcquireQdlLock();

    // Update Parameter -------------------------------------------------------
    // Symbol values from the host's data, with the parameter references it resolved.
    CSymbolValues& m_SymbolValues;
    std::string m_strCircuit; // the circuit being updated, for traces and messages
    // The PC page break found for the circuit in its node's chart; the defaults flag
    // is set when a reference for it was missing.
    std::string m_strPageBreakHeadline;
    std::string m_strPageBreakControl;
    BOOL m_bPageBreakDefaults = FALSE;

    // The DB elements below a DB section, in the host's order, with their absolute
    // designations: the type-circuit instances of the section stand for them in turn.
    struct DBElementList {
        std::vector<LONG> ids;
        std::vector<std::string> texts;
    };
    // Every circuit of the project in its own chart; the number of problems.
    int UpdateParAllCircuit(const std::string& project, const std::string& root, BOOL dependent,
                            BOOL connections);
    // One circuit (or the DB elements of a DB section or element) in its node's chart.
    // The caller kind says who connects (CallerKind.h); the second one whether the
    // connection ends with the call.
    BOOL UpdateParOneNFC(const std::string& project, const std::string& root, LONG aspInstId,
                         const std::string& view, const std::string& nodeName,
                         const std::string& progItem, const std::string& currentName,
                         const std::string& newName, const std::string& aspectTypeName,
                         CallerKind callerKind, BOOL dependent, BOOL connections,
                         const std::string& eoName, CallerKind callerKind2);
    // The type-circuit instances of the connected chart: element 0 without a symbol
    // count walks all of them; an element with its count is one instance already
    // found; element 0 with InstanceNaming::DBElements() finds the instances of the DB
    // elements by the names the map records for them. Saves the chart, unless a run
    // saves it once at its end (m_pChartBatch).
    BOOL UpdateParOneCircuit(BOOL dependent, BOOL connections, std::int16_t symbolCount,
                             LONG element, const InstanceNaming& naming, LONG aspInstId,
                             const DBElementList* dbElements);
    // One instance of that walk once its symbols have their values.
    struct WalkedInstance {
        BOOL connections;
        LONG element;            // 0: the walk goes over the chart
        const std::string& name; // what the instances are named after
        bool numbered;           // several instances: each name gets its ordinal
        bool renamesDBElements;  // an instance of a DB element is named after it
        const SymbolAspect& aspect;
        LONG aspInstId;
        const CEOOptions& options;
        const InstanceCounters& counters;
    };
    // Stores the instance and names it after its aspect or, for a DB element, after
    // the element, whose record the map then takes; `handle` and `count` then follow
    // the instance the tool finds under its new name. FALSE (the message shown): the
    // walk ends.
    BOOL StoreAndRenameInstance(const WalkedInstance& instance, LONG& handle, std::int16_t& count);
    // One symbol of a type-circuit instance: a reference gets its value.
    SymbolStep ProcessReferenceSymbol(LONG element, const std::string& name,
                                      const std::string& value, const SymbolAspect& aspect,
                                      InstanceCounters& counters);

    // The drop handler on the chart window of a node, and what a drop there needs:
    // the tool's prog id for the node and the project root.
    std::unique_ptr<DropHandler> m_pDropHandler;
    std::string m_strDropProgId;
    std::string m_strDropProjectRoot;
    BOOL RegisterDropHandler();
    BOOL UnregisterDropHandler();

    // Views: the steps of VRNIOpen and VRNIPrint.
    BOOL OpenFormView(const std::string& project, const std::string& root, const std::string& name,
                      LONG typeNo, const std::string& view);
    BOOL OpenNodeChart(const std::string& project, const std::string& root,
                       const std::string& node);
    BOOL OpenCircuitInNodeChart(const std::string& project, const std::string& root,
                                const std::string& nodeName, const std::string& progItem,
                                const std::string& instanceName);

    // Session start and end ------------------------------------------------
    BOOL VRNIInit(const std::string& project, const std::string& user, const std::string& password,
                  const std::string& projectRoot);
    BOOL VRNIExit();

    // The dispatcher ----------------------------------------------------------
    BOOL VRNIMapping(const MappingCall& call);
    // What a create or copy worker leaves for the dispatcher when it returns TRUE: the
    // Varnel name of the object now behind the aspect, unless m_bDeclined is set
    // (Varnel declined, the aspect is to be removed again).
    std::string m_strNewObjectName;
    // Whether that object was made by this call: not a project, nor a type circuit
    // that was there already and is only referred to.
    BOOL m_bObjectMade = FALSE;
    // Deletes again the object `name` that a create or copy command made, when the
    // command cannot finish and no record of the list names it: an object that no
    // aspect reaches would keep its name from the next try.
    void DiscardNewObject(const std::string& project, const std::string& root,
                          const std::string& name, LONG typeNo);

    // The command workers, each built by the subsystem it belongs to. Arguments in
    // the order the dispatcher gives them; `name` and the placement strings come from
    // the aspect's mapping record, `aspectTypeName` from its aspect type's record.
    virtual BOOL VRNICreate(const std::string& project, const std::string& root,
                            const std::string& eoName, LONG typeNo, const std::string& aspDesc,
                            NodeAttributes* attributes);
    virtual BOOL VRNIDelete(const std::string& project, const std::string& root, LONG aspInstId,
                            const std::string& name, LONG typeNo, const std::string& unused,
                            const std::string& nodeName, const std::string& progItem,
                            const std::string& instanceName, const std::string& aspectTypeName,
                            const std::string& eoName);
    virtual BOOL VRNIOpen(const std::string& project, const std::string& root, LONG aspInstId,
                          const std::string& name, LONG typeNo, const std::string& view,
                          const std::string& nodeName, const std::string& progItem,
                          const std::string& instanceName, const std::string& aspectTypeName);
    virtual BOOL VRNIPrint(const std::string& project, const std::string& root,
                           const std::string& name, LONG typeNo, const std::string& view);
    // The circuit usage list of the project, from the inputs of VRNIOpen.
    virtual BOOL WriteCircuitUsageList(const std::string& project, const std::string& root,
                                       LONG aspInstId, const std::string& name, LONG typeNo,
                                       const std::string& view, const std::string& nodeName,
                                       const std::string& progItem, const std::string& instanceName,
                                       const std::string& aspectTypeName);
    // Its steps: the blocks of the circuits that are not located, then those of the
    // circuits located in the nodes of the project's node list, node by node.
    BOOL ListCircuitsNotLocated(platform::File& file);
    BOOL ListLocatedCircuits(const std::string& project, const std::string& root,
                             platform::File& file);
    BOOL ListCircuitsOfNode(const std::string& nodeName, platform::File& file);
    virtual BOOL VRNIDuplicate(const std::string& srcProject, const std::string& srcRoot,
                               const std::string& srcName, const std::string& project,
                               const std::string& root, LONG typeNo, const std::string& aspDesc,
                               const std::string& eoName);
    virtual BOOL VRNIAttach(const std::string& project, const std::string& root,
                            const std::string& name, LONG typeNo);
    virtual BOOL VRNIConvert(const std::string& project, const std::string& root,
                             const std::string& name, LONG typeNo);
    virtual BOOL VRNIExtract(const std::string& project, const std::string& root,
                             const std::string& name, LONG typeNo);
    virtual BOOL VRNISplit(const std::string& project, const std::string& root,
                           const std::string& name, LONG typeNo);
    virtual BOOL VRNIConcatenate(const std::string& project, const std::string& root,
                                 const std::string& name, LONG typeNo);
    virtual BOOL VRNILockUnlock(const std::string& project, const std::string& root,
                                const std::string& name, LONG typeNo);
    virtual BOOL VRNIUpdateParameter(int multiTarget, const std::string& project,
                                     const std::string& root, LONG aspInstId,
                                     const std::string& name, LONG typeNo, const std::string& view,
                                     const std::string& nodeName, const std::string& progItem,
                                     const std::string& instanceName, const std::string& header,
                                     const std::string& aspectTypeName, const std::string& eoName);
    virtual BOOL VRNIGenerateDB(int multiTarget, const std::string& project,
                                const std::string& root, LONG aspInstId, const std::string& name,
                                LONG typeNo, const std::string& view, const std::string& nodeName,
                                const std::string& progItem, const std::string& instanceName,
                                const std::string& unused, const std::string& aspectTypeName,
                                std::string* scratch, const std::string& eoName);
    virtual BOOL VRNILocateCircuit(int multiTarget, const std::string& project,
                                   const std::string& root, LONG aspInstId, const std::string& name,
                                   LONG typeNo, const std::string& view,
                                   const std::string& nodeName, const std::string& progItem,
                                   const std::string& instanceName, const std::string& unused,
                                   const std::string& aspectTypeName, std::string* scratch,
                                   const std::string& eoName);
    virtual BOOL VRNIInitialize(int multiTarget, const std::string& project,
                                const std::string& root, LONG aspInstId, const std::string& name,
                                LONG typeNo, const std::string& view, const std::string& nodeName,
                                const std::string& progItem, const std::string& instanceName,
                                const std::string& aspectTypeName, int mode,
                                const std::string& eoName);
    virtual BOOL VRNISetOptions(const std::string& project, const std::string& root);
    virtual BOOL VRNIUpdateQdlData(const std::string& project, const std::string& root,
                                   const std::string& view);
    // Project level: workers of the project-level exports, on a mapping object of
    // their own.
    // Project create registers the library's six aspect types and their commands and
    // views with the host and makes sure the project's map has a record of each type.
    // A project without a mapping file also gets the map, its nodes folder and the
    // Project TMX Defaults aspect on the host object named like the project. The host
    // connection is opened here and closed before the worker returns.
    virtual BOOL VRNIProjectCreate(const std::string& connect, const std::string& project,
                                   const std::string& user, const std::string& password,
                                   const std::string& aspSysAbbrev, const std::string& aspSysName,
                                   const std::string& projectPath, const std::string& root);
    virtual BOOL VRNIProjectDelete(const std::string& connect, const std::string& project,
                                   const std::string& user, const std::string& password,
                                   const std::string& aspSysAbbrev, const std::string& aspSysName,
                                   const std::string& projectPath, const std::string& root);
    virtual BOOL VRNIPrepareProjectDelete(const std::string& project, const std::string& root);
    virtual BOOL VRNIProjectImport(const std::string& exportedProject,
                                   const std::string& importedProject, const std::string& root);
    // The export of a project's objects for the host's project export; it reports
    // into the host's error report and the result list.
    virtual BOOL VRNIExportObjects(const std::string& aspSysFolder, const std::string& exportFolder,
                                   const std::string& aspTypePres, const std::string& exportType,
                                   LONG aspTypeId, const std::string& exportConfig,
                                   const std::string& exportObjects, const std::string& idFile,
                                   TwParamList result);

    // Its steps. MakeExportLine builds the CSV line of one aspect of the ID file and
    // the Varnel name of its object; on FALSE it has added one error and counted it.
    using ExportErrors = std::vector<std::string>;
    BOOL MakeExportLine(const std::string& strAspTypePres, std::string& strLine,
                        std::string& strObjectName, std::string& strEOName,
                        std::string& strEONameCategory, std::string& strAspDescription,
                        LONG lNumber, LONG lAspInstId, ExportErrors& errors, int& nErrorCount);
    // The object and placement of the first record bound to the aspect, as the list
    // stands; FALSE when there is none.
    BOOL FindAspInstRecord(LONG lAspInstId, std::string& strName, std::string& strNodeName,
                           std::string& strPCProgItem, std::string& strInstanceName) const;

    // The value of a symbol derived from the aspect's absolute reference designation
    // (m_SymbolValues).
    virtual BOOL GetValueFromAbsRefDesign(int mode, LONG aspInstId, const std::string& symbolName,
                                          std::string& value);
    // The node of `nodeTypeId` whose control designation is `designation` or its
    // leading part up to a "." (=A1 for =A1.B2, not =A for =A1): its aspect instance id
    // and object name. FALSE after message 190, 191 or 192, or when a node's
    // designation cannot be had.
    BOOL FindParentNode(const std::string& designation, LONG nodeTypeId, LONG& nodeAspInstId,
                        std::string& nodeName);

    // Generate DB: one DB type circuit instance per DB element of a DB section (or
    // circuit), in the chart of its parent node or in its own chart.
    // The node-chart case: the section's old instances removed, the new ones made,
    // recorded and saved; `parentNode` receives the node's name in upper case. TRUE
    // with m_nProblems -1 when the tool refused the connection.
    BOOL GenerateDBOneNFC(const std::string& project, const std::string& root, LONG aspInstId,
                          const std::string& name, LONG typeNo, const std::string& view,
                          const std::string& nodeName, const std::string& progItem,
                          const std::string& instanceName, const std::string& aspectTypeName,
                          std::string& parentNode, const std::string& eoName);
    // The DB type circuits of the elements inserted into the connected own chart,
    // without symbols.
    BOOL InstantiateTC(const std::string& designation, const DBElementList& elements);
    // The instances of the elements made in the connected node chart with their
    // symbols, recorded in the map, and the chart saved.
    BOOL InstantiateTCNFC(LONG sectionId, const DBElementList& elements,
                          const std::string& nodeName);
    // The placement of the elements and then of the section written to the map in
    // one write: node `nodeName` ("0" clears it), program item "0" and each one's
    // instance name. A caller that holds the map's lock keeps it; otherwise the lock
    // is taken here and given back on every way out.
    BOOL RecordDBTCInstances(LONG sectionId, std::vector<LONG> ids, const std::string& nodeName);
    // Switches on the virtual connections of the connected node chart; FALSE after
    // message 88 or 89, logged and shown.
    BOOL SwitchOnVirtualConnections();
    // The steps of VRNIGenerateDB. The summary's messages differ by chart: the
    // question for one target's problems, the logged texts of a target of a series,
    // with and without problems.
    struct GenerateDBSummaryTexts {
        ResourceId<MessageArg::text, MessageArg::text> problems;
        ResourceId<MessageArg::text, MessageArg::text> seriesProblems;
        ResourceId<> seriesDone;
    };
    BOOL ConfirmGenerateDB(int multiTarget, const std::string& aspectTypeName,
                           const std::string& eoName);
    BOOL GenerateDBInOwnChart(int multiTarget, const std::string& project, const std::string& root,
                              LONG aspInstId, const std::string& name);
    BOOL GenerateDBInConnectedChart(int multiTarget, const std::string& project,
                                    const std::string& root, LONG aspInstId,
                                    const std::string& name);
    // Nothing when the command goes on after its summary; else the command's result,
    // the log left and closed.
    std::optional<BOOL> SummarizeGenerateDB(int multiTarget, const GenerateDBSummaryTexts& texts);
    // The log closed and offered for inspection; FALSE when the editor cannot start.
    BOOL OfferGenerateDBLog(ResourceId<MessageArg::text, MessageArg::text> question, int problems);
    // Why the tool could not build the symbol context of a DB type circuit: logged,
    // and shown unless in batch mode.
    void ReportDBTCContextFailure(const std::string& typeCircuit);

    // Object create and name generation ----------------------------------------
    // The number of the last generated name, as text; written to the kind's counter
    // by WriteNewNumber once the object exists.
    std::string m_strNewNumber;

    // A numbered name for a new object of type 1 to 3; sets m_strNewNumber.
    std::string CreateNewName(const std::string& strEOName, const std::string& strAspInstDescr,
                              int nAspTypeNo, const CEOOptions& options);
    // m_strNewNumber as the counter of the kind; the write's result.
    BOOL WriteNewNumber(int nAspTypeNo, const CEOOptions& options) const;

    // Object delete: the object deleted by Varnel after Initialize took it out of
    // the node charts.
    BOOL DeleteTakenOutObject(const std::string& project, const std::string& root, LONG aspInstId,
                              const std::string& name, LONG typeNo);

    // The steps of VRNICreate.
    BOOL CreateProjectObject(const ObjectCreateCall& call);
    BOOL CreateVarnelObject(const ObjectCreateCall& call, const ObjectKind& kind);
    BOOL CreateEmptyObject(const ObjectCreateCall& call, const ObjectKind& kind,
                           const std::string& strName);
    BOOL ReimportObject(const ObjectCreateCall& call, const ObjectKind& kind);
    BOOL ImportObject(const ObjectCreateCall& call, const ObjectKind& kind);
    BOOL AddExportRoot(const std::string& strExportRoot);
    BOOL NewObjectNameIsFree(const ObjectCreateCall& call, const ObjectKind& kind);

    // Deletes the lock file only when this object made it: a worker that takes the
    // lock itself may fail before or after taking it.
    void ReleaseHeldMapLock();

private:
    // The steps of VRNIUpdateParameter. ConnectForUpdate gives the command's result
    // when the tool cannot be had for the object, nothing when it is connected.
    std::optional<BOOL> ConnectForUpdate(QdlMode mode, const std::string& root, std::string project,
                                         std::string object);
    BOOL ConfirmUpdateParameter(int multiTarget, const std::string& aspectTypeName,
                                const std::string& eoName, BOOL dependent, BOOL connections,
                                const std::string& optionsFile);
    BOOL UpdateParameterOfNode(const std::string& project, const std::string& root,
                               const std::string& name, const std::string& view, BOOL dependent,
                               BOOL connections, const std::string& eoName);
    // Each of the node's circuits updated in the connected chart; `notUpdated` counts
    // those that failed. FALSE when a circuit's new name cannot be had: the run ends.
    BOOL UpdateNodeCircuits(const std::string& project, const std::string& root,
                            const std::string& view, const std::vector<CMapParam>& circuits,
                            const CEOOptions& options, BOOL dependent, BOOL connections,
                            const std::string& eoName, std::size_t& notUpdated);
    BOOL UpdateParameterOfCircuit(const std::string& project, const std::string& root,
                                  LONG aspInstId, const std::string& name,
                                  const std::string& aspectTypeName, BOOL dependent,
                                  BOOL connections);
    BOOL DBElementsBelow(LONG aspInstId, DBElementList& elements);
    BOOL GenerateCircuitCode(const std::string& root, const std::string& project,
                             const std::string& circuit);
    void SummarizeUpdateParameter(int multiTarget, LONG typeNo);
    void AskToInspectLog(int problems, LONG typeNo);

    BOOL Dispatch(const MappingCall& call);
    BOOL RunCommand(const MappingCall& call, DispatchLookup& found);
    BOOL DispatchCreate(const MappingCall& call, DispatchLookup& found);
    BOOL DispatchDelete(const MappingCall& call, DispatchLookup& found);
    BOOL DispatchDuplicate(const MappingCall& call, DispatchLookup& found);
    BOOL DispatchLibraryDuplicate(const MappingCall& call, DispatchLookup& found);
    BOOL DispatchUpdateParameter(const MappingCall& call, DispatchLookup& found);
    BOOL DispatchLogged(const MappingCall& call, DispatchLookup& found);
    BOOL RecordCopy(const MappingCall& call, std::unique_ptr<CMapParam> W);
    BOOL AppendAndWrite(std::unique_ptr<CMapParam> record);
    BOOL AppendReference(std::unique_ptr<CMapParam> record, const std::string& name,
                         LONG aspInstId);
    BOOL UnregisterDeclinedAspect(LONG aspInstId);
    // The object the worker made for the call goes again: its record could not be
    // added.
    void DiscardUnrecordedObject(const MappingCall& call, LONG typeNo);
    // Deletes the lock file, when there is one.
    void ReleaseMapLock();
    // While another client's lock file is there: its retry question; FALSE when the
    // user gives up waiting. A lock whose holder is gone is offered for taking over.
    BOOL AwaitNoLockFile();

    // The index of m_MapList, made once the list that was read or written is looked
    // up again by a later command, or a third time by one command; nothing before,
    // and while the list is not the held file: look-ups then walk the list. A list
    // looked up once or twice by one command, as in a session of one command, after
    // another client's change or by a change (whose write drops the index), costs
    // less to walk than to index.
    const MapIndex* HeldMapIndex() const;
    // The first record of the aspect instance id, or the list's end.
    CMapList::const_iterator FirstRecordOfInstance(LONG lAspInstId) const;
    // The list has become another file's or was written: its index is made again.
    void ForgetMapIndex();
    mutable std::unique_ptr<MapIndex> m_pMapIndex;
    // The look-ups of the list without an index, and the command of the first of them.
    mutable int m_nMapWalks = 0;
    mutable unsigned m_nFirstWalkCommand = 0;
    unsigned m_nCommandsDispatched = 0; // counts Dispatch calls, to tell commands apart

    BOOL LoadSessionMap();
    // The records of the map's content, which is the file `identity`; the list is made
    // from it when asked for. Throws CArchiveException when the content is not in the
    // mapping file's form.
    void ReplaceMapList(std::vector<std::uint8_t> content,
                        const std::optional<platform::FileIdentity>& identity);
};

// The batch-mode switch of the suite's vrn.ini.
BOOL IsBatchMode();

// The session value the host holds is the address of the mapping object.
using SessionValue = std::uintptr_t;
inline CVRNIMapping* SessionObject(SessionValue session) {
    return reinterpret_cast<CVRNIMapping*>(session);
}
