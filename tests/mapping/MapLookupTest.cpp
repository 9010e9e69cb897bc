// MapLookupTest.cpp - the look-ups in the mapping records: first match from the head,
// names without regard to case; the same answers from the index of a list that is the
// held file as from walking a list changed in memory.
#include "MapFileFixture.h"

namespace maptest {
namespace {

// The parameter: the list is the file the object holds, so that it has an index.
class MapLookupTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const CMapParam records[] = {
            Record(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, 0, "4.1/0"),
            Record(102, 1, 0, "Node Aspect"),
            Record(103, 2, 0, "Circuit Aspect"),
            Record(102, 1, 31, "NODE1"),
            Record(103, 2, 32, "Ci1", "NODE1", "PRG", "INST1"),
            Record(103, 2, 33, "CI1", "0", "0", "0"),
            Record(103, 2, 34, "CI2", " ", "0", "0"),
            Record(103, 2, 35, "CI3", "", "0", "0"),
            Record(103, -1, 36, "GONE"),
            Record(104, 3, 32, "later duplicate of 32", "NODE9"),
        };
        for (const CMapParam& record : records) {
            m_mapping.m_MapList.push_back(std::make_unique<CMapParam>(record));
        }
        if (GetParam()) {
            m_mapping.m_MapFileHeld = platform::FileIdentity{};
        }
    }
    CVRNIMapping m_mapping;
};

TEST_P(MapLookupTest, NamesAndIdsAreFoundFromTheHead) {
    std::string name;
    EXPECT_TRUE(m_mapping.FindAspTypeName(103, name));
    EXPECT_EQ(name, "Circuit Aspect");
    EXPECT_FALSE(m_mapping.FindAspTypeName(999, name));
    EXPECT_EQ(name, "unknown");

    LONG id = 0;
    EXPECT_TRUE(m_mapping.FindAspTypeIdByName("circuit ASPECT", id));
    EXPECT_EQ(id, 103);
    EXPECT_FALSE(m_mapping.FindAspTypeIdByName("Circuit", id));
    EXPECT_TRUE(m_mapping.FindAspInstIdByName("ci1", id));
    EXPECT_EQ(id, 32) << "the first of two names equal but for case";
    EXPECT_FALSE(m_mapping.FindAspInstIdByName("CI9", id));

    EXPECT_TRUE(m_mapping.FindNameByAspInstId(32, name));
    EXPECT_EQ(name, "Ci1");
    EXPECT_FALSE(m_mapping.FindNameByAspInstId(99, name));

    std::string node, prog, inst;
    EXPECT_TRUE(m_mapping.FindCircuitPlace(32, node, prog, inst));
    EXPECT_EQ(node + "/" + prog + "/" + inst, "NODE1/PRG/INST1");
    EXPECT_FALSE(m_mapping.FindCircuitPlace(99, node, prog, inst));

    EXPECT_TRUE(m_mapping.AspTypeIdExists(CMapParam::kVersionTypeId));
    EXPECT_FALSE(m_mapping.AspTypeIdExists(105));
}

struct NameCase {
    const char* name;
    LONG typeNo;
    BOOL exists;
    BOOL usedTwice;
};

const NameCase kNameCases[] = {
    {"ci1", 2, TRUE, TRUE}, // "Ci1" and "CI1"
    {"CI2", 2, TRUE, FALSE},
    {"CI2", 1, FALSE, FALSE},            // another type number
    {"Circuit Aspect", 2, FALSE, FALSE}, // a type record (instance id 0) is no object
    {"GONE", -1, TRUE, FALSE},
    {"NOSUCH", 2, FALSE, FALSE},
};

TEST_P(MapLookupTest, NameExistsAndNameUsedTwice) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.typeNo));
        EXPECT_EQ(m_mapping.NameExists(c.name, c.typeNo), c.exists);
        EXPECT_EQ(m_mapping.NameUsedTwice(c.name, c.typeNo), c.usedTwice);
    }
}

TEST_P(MapLookupTest, IsNotInsertedForNodeNamesZeroBlankAndEmpty) {
    const struct {
        LONG instId;
        BOOL notInserted;
    } cases[] = {{32, FALSE}, {33, TRUE}, {34, TRUE}, {35, TRUE}, {99, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instId);
        EXPECT_EQ(m_mapping.IsNotInserted(c.instId), c.notInserted);
    }
}

INSTANTIATE_TEST_SUITE_P(HeldOrChanged, MapLookupTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Indexed" : "Walked"; });

} // namespace
} // namespace maptest
