// ChartHostFixture.h - a chart session of project "P" (ChartSessionFixture) with a
// real host database: host aspects with control designations, the project's map
// written from placements and read back from disk, the host's usage texts, and the
// boxes shown by id. Node N1 has a chart the fake tool binds.
#pragma once

#include "common/ProjectFiles.h"
#include "mapping/MapFileIO.h"
#include "platform/File.h"
#include "support/ChartSessionFixture.h"
#include "tarnway/HostDatabase.h"
#include "tarnway/HostFixture.h"

#include <map>
#include <memory>
#include <vector>

// The host's designations of the aspects, as the symbol-value rules read them: the
// control designation (mode 1) and the function designation (the other modes).
class DesignatedMapping final : public CVRNIMapping {
public:
    std::map<LONG, std::string> designations;
    std::map<LONG, std::string> function;
    BOOL GetValueFromAbsRefDesign(int mode, LONG aspInstId, const std::string&,
                                  std::string& value) override {
        const auto& known = mode == 1 ? designations : function;
        const auto found = known.find(aspInstId);
        if (found == known.end()) {
            return FALSE;
        }
        value = found->second;
        return TRUE;
    }
};

// The map of the mapping object's project written as its version record and copies of
// `records`, and read back into the mapping object.
template <typename Records> void StoreMapRecords(CVRNIMapping& mapping, const Records& records) {
    CMapList list;
    list.push_back(
        CMapParam::Unplaced(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, 0, "4.1/0"));
    for (const auto& record : records) {
        list.push_back(std::make_unique<CMapParam>(*record));
    }
    ASSERT_EQ(mapfile::LockAndStoreMapFile(mapping.m_szFileName, list),
              mapfile::StoreResult::stored);
    ASSERT_TRUE(mapping.ReadAgainMapFile(TRUE));
}

class ChartHostFixture : public ChartSessionFixture {
protected:
    enum : LONG { NCS = 102, CI = 103, TC = 104, DBS = 105, DBE = 106 };

    ChartHostFixture()
        : m_hostFile(".db"), m_host(tarnway::HostDatabase::Create(m_hostFile.str())) {
        JoinSession(m);
        m.m_dwLockRaceWait = 0;
        m.m_dwRetryPause = 0;
        m_project = m_host.AddProject("P1");
        m_host.AddUser("alice", "s3cret");
        m_circuitType = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
        m_dbsType = m_host.AddAspectType("EOVRN", "DBSECTION", "DBSection", "DBSection");
        m_dbeType = m_host.AddAspectType("EOVRN", "DBELEMENT", "DBElement", "DBElement");
        m_nodeType = m_host.AddAspectType("EOVRN", "NODE", "Node", "Node Control Software");
        EXPECT_TRUE(
            m.m_Host.Connect(m_hostFile.str().c_str(), "P1", "alice", "s3cret", "EOVRN", "EOVRN"));
        std::filesystem::create_directories(m_root + "/P");
        m.m_szFileName = ProjectFilePath(m_root, "P", ProjectFile::map);
        m.m_szLockFileName = ProjectFilePath(m_root, "P", ProjectFile::lock);
        WriteVersion(NodeIni("N1"), "5.0/1");
        WriteOdb(m_root + "/P/nodes/N1/N1.ODB");
    }
    ~ChartHostFixture() override { m.m_Host.Disconnect(); }

    // A host aspect of the type on an object of its own ("EO" and the designation,
    // unless named), with its control designation.
    LONG HostAspect(TwLong type, const std::string& designation, const std::string& object = "",
                    const std::string& description = "") {
        const TwLong objectId =
            m_host.AddObject(m_project, {object.empty() ? "EO" + designation : object, "", "", ""});
        const TwLong id = m_host.AddAspect({type, objectId, "", "", description});
        m_host.SetDesignation(id, "==", "DOT_SEP", designation);
        m.designations[id] = designation;
        return id;
    }
    std::string HostStatus(LONG id) const {
        for (const auto& aspect : m_host.Aspects(m_project)) {
            if (aspect.id == id) {
                return aspect.status;
            }
        }
        return "<no aspect>";
    }

    struct Placed {
        LONG typeId, typeNo, id;
        std::string name, node, item, instance;
    };
    void WriteMap(const std::vector<Placed>& records) {
        std::vector<std::unique_ptr<CMapParam>> list;
        for (const Placed& placed : records) {
            auto record = CMapParam::Unplaced(placed.typeId, placed.typeNo, placed.id, placed.name);
            record->m_strNodeName = placed.node;
            record->m_strPCProgItem = placed.item;
            record->m_strInstanceName = placed.instance;
            list.push_back(std::move(record));
        }
        StoreMapRecords(m, list);
    }
    // The placement the map on disk keeps for an aspect: "node item instance".
    std::string PlaceOnDisk(LONG id) const {
        for (const auto& record :
             mapfile::ParseMapFile(m.m_szFileName, platform::ReadWholeFile(m.m_szFileName))) {
            if (record->m_lAspInstId == id) {
                return record->m_strNodeName + " " + record->m_strPCProgItem + " " +
                       record->m_strInstanceName;
            }
        }
        return "<no record>";
    }

    // The boxes shown, each as its title's id or, for plain boxes, its text (with
    // `titled`, "title: text").
    std::vector<std::string> Shown(bool titled = false) const {
        std::vector<std::string> shown;
        for (const auto& box : m_boxes.Shown()) {
            const std::size_t hash = box.title.rfind('#');
            shown.push_back(hash != std::string::npos ? box.title.substr(hash)
                            : titled                  ? box.title + ": " + box.text
                                                      : box.text);
        }
        return shown;
    }

    DesignatedMapping m;
    testhost::TempPath m_hostFile;
    tarnway::HostDatabase m_host;
    TwLong m_project = 0, m_circuitType = 0, m_dbsType = 0, m_dbeType = 0, m_nodeType = 0;
};
