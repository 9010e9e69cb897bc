// The delete worker against the real Varnel server stand-in: which objects go with
// their aspects, the options that keep them, type circuits that other aspects still
// use, refusals, and a circuit whose node chart cannot be reached.
#include "VarnelProjectFixture.h"

#include "clients/ProjectAdmin.h"

namespace fs = std::filesystem;

namespace {

class ObjectDeleteTest : public VarnelProjectFixture {
protected:
    ObjectDeleteTest() {
        Make(1, "N1");
        Make(2, "C1");
        Make(3, "T1");
        m_boxes.ForgetShown();
    }

    void Make(LONG typeNo, const std::string& name) {
        ProjectAdmin& admin = m_mapping.m_IProjectAdmin;
        EXPECT_TRUE(typeNo == 1   ? admin.CreateNode("P", m_root, name)
                    : typeNo == 2 ? admin.CreateCircuit("P", m_root, name)
                                  : admin.CreateTypeCircuit("P", m_root, name));
    }

    BOOL Delete(LONG typeNo, const std::string& name, const std::string& node = "0",
                const std::string& root = "") {
        return m_mapping.VRNIDelete("P", root.empty() ? m_root : root, 7, name, typeNo, "", node,
                                    node == "0" ? "0" : "PC1", node == "0" ? "0" : "K1",
                                    typeNo == 2 ? "Circuit Aspect" : "Type Cir.Aspect", "PUMP");
    }
    fs::path ObjectFile(LONG typeNo, const std::string& name) const {
        switch (typeNo) {
        case 1:
            return Project() / "nodes" / name;
        case 2:
            return Project() / "nodes" / "pr_ci" / "cidata" / (name + ".ini");
        default:
            return Project() / "nodes" / "pr_tc" / "tcdata" / (name + ".ini");
        }
    }
};

TEST_F(ObjectDeleteTest, ObjectsGoWithTheirAspectUnlessTheProjectKeepsThem) {
    const struct {
        const char* row;
        LONG typeNo;
        const char* name;
        const char* keepOption;                      // set to 1 when not null
        std::vector<const char*> typeCircuitRecords; // the names of the type 3 records
        BOOL expected;
        bool objectStays;
        std::vector<unsigned> ids;
    } rows[] = {
        {"node", 1, "N1", nullptr, {}, TRUE, false, {}},
        {"node kept", 1, "N1", "NotDeleteNodeData", {}, TRUE, true, {}},
        {"circuit", 2, "C1", nullptr, {}, TRUE, false, {}},
        {"circuit kept", 2, "C1", "NotDeleteCIData", {}, TRUE, true, {}},
        {"type circuit of one aspect", 3, "T1", nullptr, {"T1"}, TRUE, false, {}},
        {"type circuit of two aspects", 3, "T1", nullptr, {"T1", "T1"}, TRUE, true, {}},
        {"names compared without case", 3, "T1", nullptr, {"T1", "t1"}, TRUE, true, {}},
        {"type circuit kept", 3, "T1", "NotDeleteTCData", {"T1"}, TRUE, true, {}},
        {"Project TMX Defaults", 0, "P", nullptr, {}, FALSE, true, {31}},
        {"unknown type", 7, "C1", nullptr, {}, FALSE, true, {30}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        m_mapping.m_MapList.clear();
        LONG aspInstId = 7;
        for (const char* name : row.typeCircuitRecords) {
            AddMapRecord(3, aspInstId++, name);
        }
        for (const char* key : {"NotDeleteNodeData", "NotDeleteCIData", "NotDeleteTCData"}) {
            SetOption("EOOptions", key,
                      row.keepOption && std::string(key) == row.keepOption ? "1" : "0");
        }
        m_boxes.ForgetShown();
        EXPECT_EQ(Delete(row.typeNo, row.name), row.expected);
        EXPECT_EQ(ShownIds(), row.ids);
        if (row.typeNo >= 1 && row.typeNo <= 3) {
            EXPECT_EQ(fs::exists(ObjectFile(row.typeNo, row.name)), row.objectStays);
            if (!row.objectStays) {
                Make(row.typeNo, row.name); // again, for the rows after it
            }
        }
    }
}

// Varnel is not asked when the type circuit lives elsewhere: a failing Varnel would
// show it.
TEST_F(ObjectDeleteTest, ATypeCircuitWithoutItsFileHereIsDeletedWithoutVarnel) {
    m_environment.Set("EOVRN_VARNEL_FAIL", "DeleteObject");
    AddMapRecord(3, 7, "LIBTC");
    EXPECT_EQ(Delete(3, "LIBTC"), TRUE);
    EXPECT_TRUE(LibraryBoxes().empty());
}

TEST_F(ObjectDeleteTest, FailuresKeepTheObjectAndSayWhatTheLibraryKnows) {
    EXPECT_EQ(m_mapping.VRNIDelete("", m_root, 7, "C1", 2, "", "0", "0", "0", "Circuit Aspect", ""),
              FALSE);
    EXPECT_EQ(m_mapping.VRNIDelete("P", "", 7, "C1", 2, "", "0", "0", "0", "Circuit Aspect", ""),
              FALSE);
    EXPECT_TRUE(m_boxes.Shown().empty()) << "no project: nothing to say";

    m_environment.Set("EOVRN_VARNEL_FAIL", "DeleteObject");
    EXPECT_EQ(Delete(2, "C1"), FALSE);
    EXPECT_TRUE(ShownIds().empty()) << "Varnel tells its own failure";
    EXPECT_TRUE(fs::exists(ObjectFile(2, "C1")));
    m_environment.Unset("EOVRN_VARNEL_FAIL");

    // Inserted in N1, whose chart no function-chart tool can open: its version binds the
    // chart file's moniker, and the file is gone. (Windows binds any chart file that is
    // there through the file class the tool registered for the whole machine.)
    ASSERT_TRUE(WritePrivateProfileStringA("Specification", "QDLVersion", "5.0/1",
                                           (ObjectFile(1, "N1") / "N1.ini").string().c_str()));
    ASSERT_TRUE(fs::remove(ObjectFile(1, "N1") / "N1.ODB"));
    m_boxes.ForgetShown();
    EXPECT_EQ(Delete(2, "C1", "N1"), FALSE);
    ASSERT_FALSE(ShownIds().empty());
    EXPECT_EQ(ShownIds().back(), 35u);
    EXPECT_TRUE(fs::exists(ObjectFile(2, "C1")));
    EXPECT_EQ(Delete(3, "T1", "N1"), FALSE) << "a DB element inserted there as well";
    EXPECT_EQ(ShownIds().back(), 35u);
    EXPECT_TRUE(fs::exists(ObjectFile(3, "T1")));
}

} // namespace
