// MapIndexTest.cpp - the index of the mapping records answers as a walk from the head
// does, on lists made to hold every odd case, and it follows every change of the map:
// a record changed, added or removed by this client, and another client's write.
#include "MapFileFixture.h"

#include "mapping/ArchiveString.h"
#include "mapping/DispatchLookup.h"
#include "mapping/MapFileContent.h"
#include "mapping/MapIndex.h"
#include "mapping/MappingCall.h"

#include <functional>
#include <random>

namespace maptest {
namespace {

// Lists of few aspect type ids, type numbers (negative ones too), instance ids and
// names equal but for case, so that they repeat in every way a map can hold.
CMapList RandomList(std::mt19937& random, int length) {
    static const char* const kNames[] = {"A", "a", "B", "Node", "NODE", "0"};
    static const char* const kNodes[] = {"0", " ", "", "N1"};
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    CMapList list;
    for (int i = 0; i < length; ++i) {
        list.push_back(std::make_unique<CMapParam>(
            Record(pick(1, 3), pick(-1, 3), pick(0, 5), kNames[pick(0, 5)], kNodes[pick(0, 3)])));
    }
    return list;
}

struct Query {
    LONG typeId;
    LONG instId;
    LONG srcInstId;
};

std::string Describe(const CMapList& list, const Query& query) {
    std::string text = "query " + std::to_string(query.typeId) + "/" +
                       std::to_string(query.instId) + " src " + std::to_string(query.srcInstId) +
                       " on";
    for (const auto& r : list) {
        text += " (" + std::to_string(r->m_lAspTypeId) + "," + std::to_string(r->m_lAspTypeNo) +
                "," + std::to_string(r->m_lAspInstId) + "," + r->m_strName + ")";
    }
    return text;
}

// The list in the mapping file's form, as its file would hold it.
MapFileContent ContentOf(CMapList& list) {
    CArchive ar("random.map");
    SerializeMapList(ar, list);
    return MapFileContent("random.map", ar.Bytes());
}

void ExpectSameValues(const DispatchLookup& looked, const DispatchLookup& walked) {
    EXPECT_EQ(looked.strAspTypeName, walked.strAspTypeName);
    EXPECT_EQ(looked.lTypeNo, walked.lTypeNo);
    EXPECT_EQ(looked.bDefaultsExist, walked.bDefaultsExist);
    EXPECT_EQ(looked.W->m_lAspTypeNo, walked.W->m_lAspTypeNo);
    EXPECT_EQ(looked.W->m_strName, walked.W->m_strName);
    EXPECT_EQ(looked.W->m_strNodeName, walked.W->m_strNodeName);
    EXPECT_EQ(looked.W->m_strPCProgItem, walked.W->m_strPCProgItem);
    EXPECT_EQ(looked.W->m_strInstanceName, walked.W->m_strInstanceName);
}

// The index, the walk over the file's content and the index of that content answer as
// the walk over the list.
void ExpectSameLookup(const CMapList& list, const MapIndex& index, const MapFileContent& content,
                      const MapIndex& contentIndex, const Query& query) {
    SCOPED_TRACE(Describe(list, query));
    DispatchLookup walked(query.typeId, query.instId);
    DispatchLookup looked(query.typeId, query.instId);
    DispatchLookup read(query.typeId, query.instId);
    DispatchLookup readIndexed(query.typeId, query.instId);
    const auto outcome = walked.Walk(list, query.srcInstId);
    ASSERT_EQ(looked.Look(index, query.srcInstId), outcome);
    ASSERT_EQ(read.Walk(content, query.srcInstId), outcome);
    ASSERT_EQ(readIndexed.Look(contentIndex, query.srcInstId), outcome);
    ExpectSameValues(looked, walked);
    ExpectSameValues(read, walked);
    ExpectSameValues(readIndexed, walked);
    if (outcome == DispatchLookup::Outcome::found) {
        EXPECT_EQ(looked.itFound, walked.itFound);
    }
}

TEST(MapIndexTest, TheDispatchersLookUpMeetsWhatTheWalkMeets) {
    std::mt19937 random(15);
    for (int round = 0; round < 300; ++round) {
        CMapList list = RandomList(random, round % 25);
        const MapIndex index(list);
        const MapFileContent content = ContentOf(list);
        const MapIndex contentIndex(content);
        for (LONG typeId = 1; typeId <= 4; ++typeId) {
            for (LONG instId = 0; instId <= 6; ++instId) {
                for (const LONG src : {0, 2, 6}) {
                    ExpectSameLookup(list, index, content, contentIndex, {typeId, instId, src});
                }
            }
        }
    }
}

// The mapping object's look-ups over a list changed in memory (walked) and, alike, over
// the same records held as the file: as a list (from the index), and as the file's
// content, looked up without an index and then from the content's index, neither of
// which makes a list of it.
TEST(MapIndexTest, TheObjectsLookUpsAnswerAlikeFromTheIndex) {
    std::mt19937 random(1511);
    const std::string names[] = {"a", "B", "node", "0", "none"};
    for (int round = 0; round < 200; ++round) {
        CVRNIMapping walked;
        CVRNIMapping indexed;
        CVRNIMapping read;
        walked.m_MapList = RandomList(random, round % 20);
        for (const auto& record : walked.m_MapList) {
            indexed.m_MapList.push_back(std::make_unique<CMapParam>(*record));
        }
        read.m_MapList.Defer(ContentOf(indexed.m_MapList));
        indexed.m_MapFileHeld = platform::FileIdentity{};
        read.m_MapFileHeld = platform::FileIdentity{};
        SCOPED_TRACE(Describe(walked.m_MapList, {0, 0, 0}));
        for (CVRNIMapping* held : {&indexed, &read}) {
            SCOPED_TRACE(held == &read ? "content" : "list");
            for (LONG id = -1; id <= 6; ++id) {
                SCOPED_TRACE(id);
                std::string a = "x", b = "x", c = "x";
                std::string d = "x", e = "x", f = "x";
                EXPECT_EQ(held->FindAspTypeName(id, a), walked.FindAspTypeName(id, d));
                EXPECT_EQ(held->FindNameByAspInstId(id, b), walked.FindNameByAspInstId(id, e));
                EXPECT_EQ(a + b, d + e);
                EXPECT_EQ(held->FindCircuitPlace(id, a, b, c),
                          walked.FindCircuitPlace(id, d, e, f));
                EXPECT_EQ(a + b + c, d + e + f);
                EXPECT_EQ(held->AspTypeIdExists(id), walked.AspTypeIdExists(id));
                EXPECT_EQ(held->IsNotInserted(id), walked.IsNotInserted(id));
                for (const std::string& name : names) {
                    SCOPED_TRACE(name);
                    LONG x = 99, y = 99;
                    EXPECT_EQ(held->FindAspTypeIdByName(name, x),
                              walked.FindAspTypeIdByName(name, y));
                    EXPECT_EQ(held->FindAspInstIdByName(name, x),
                              walked.FindAspInstIdByName(name, y));
                    EXPECT_EQ(x, y);
                    EXPECT_EQ(held->NameExists(name, id), walked.NameExists(name, id));
                    EXPECT_EQ(held->NameUsedTwice(name, id), walked.NameUsedTwice(name, id));
                }
            }
        }
        EXPECT_NE(read.m_MapList.Deferred(), nullptr) << "a look-up made the list";
        // Once the list is made of the content (as a change has it made), the look-ups
        // answer from the list's index, not from the content that is gone.
        read.m_MapList.List();
        for (LONG id = 0; id <= 6; ++id) {
            std::string a = "x", b = "x";
            EXPECT_EQ(read.FindNameByAspInstId(id, a), walked.FindNameByAspInstId(id, b));
            EXPECT_EQ(a, b);
            LONG x = 99, y = 99;
            EXPECT_EQ(read.FindAspInstIdByName(names[id % 5], x),
                      walked.FindAspInstIdByName(names[id % 5], y));
            EXPECT_EQ(x, y);
        }
    }
}

// A map with circuits 21 and 22, read by this client so that its look-ups use the
// index; each row changes the map one way and names what a look-up must see after.
class MapIndexChangeTest : public MapFileTest {
protected:
    void SetUp() override {
        MapFileTest::SetUp();
        MakeMap();
    }
    void MakeMap() {
        m_mapping = Client();
        CreateProjectMap();
        AddInstances({Record(103, 2, 21, "CI21", "N1", "P1", "I1"), Record(103, 2, 22, "CI22")});
        ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
        Lookups(); // the index of the list as read
    }
    // Every look-up the index answers, so that a stale index would be met.
    std::string Lookups() const {
        std::string name, node, prog, inst;
        LONG id = 0;
        std::string seen;
        for (const LONG instId : {21, 22, 23}) {
            seen += m_mapping->FindNameByAspInstId(instId, name) ? name : "-";
            seen += m_mapping->FindCircuitPlace(instId, node, prog, inst) ? "@" + node : "@-";
            seen += " ";
        }
        seen += m_mapping->FindAspInstIdByName("ci23", id) ? std::to_string(id) : "-";
        return seen;
    }
};

// A change as a command makes it: reload under the lock, change the list, write back.
BOOL ChangeUnderLock(CVRNIMapping& mapping, const std::function<void(CMapList&)>& edit) {
    if (!mapping.ReadAgainMapFile(FALSE)) {
        return FALSE;
    }
    edit(mapping.m_MapList);
    return mapping.WriteMapFile(FALSE);
}

TEST_F(MapIndexChangeTest, LookUpsFollowEveryChangeOfTheMap) {
    const struct {
        const char* change;
        std::function<bool(CVRNIMapping&)> apply;
        const char* expected;
    } rows[] = {
        {"a placement recorded",
         [](CVRNIMapping& m) { return m.UpdateMapRecord(22, "N2", "P2", "I2", 0) != FALSE; },
         "CI21@N1 CI22@N2 -@- -"},
        {"a record added and written",
         [](CVRNIMapping& m) {
             return ChangeUnderLock(m, [](CMapList& list) {
                        list.push_back(CMapParam::Unplaced(103, 2, 23, "CI23"));
                    }) != FALSE;
         },
         "CI21@N1 CI22@0 CI23@0 23"},
        {"a record removed and written",
         [](CVRNIMapping& m) {
             return ChangeUnderLock(m, [](CMapList& list) { list.pop_back(); }) != FALSE;
         },
         "CI21@N1 -@- -@- -"},
        {"a list changed in memory, its file forgotten",
         [](CVRNIMapping& m) {
             m.m_MapList.front()->m_lAspInstId = 23;
             m.m_MapList.front()->m_strName = "ci23";
             m.m_MapFileHeld.reset();
             return true;
         },
         "CI21@N1 CI22@0 ci23@0 23"},
        {"a write that fails keeps the list in memory",
         [](CVRNIMapping& m) {
             return ChangeUnderLock(m, [](CMapList& list) {
                        list.push_back(CMapParam::Unplaced(103, 2, 23, "CI23"));
                        while (list.size() <= kMaxMapRecords) {
                            list.push_back(CMapParam::Unplaced(103, 2, 24, "CI24"));
                        }
                    }) == FALSE;
         },
         "CI21@N1 CI22@0 CI23@0 23"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        MakeMap();
        m_boxes.Answer({IDOK});
        ASSERT_TRUE(row.apply(*m_mapping));
        EXPECT_EQ(Lookups(), row.expected);
    }
}

TEST_F(MapIndexChangeTest, AnotherClientsChangeIsSeenByTheNextReload) {
    auto other = Client();
    ASSERT_TRUE(other->UpdateMapRecord(21, "N9", "P9", "I9", 0));
    ASSERT_TRUE(other->ReadAgainMapFile(FALSE));
    other->m_MapList.push_back(CMapParam::Unplaced(103, 2, 23, "CI23"));
    ASSERT_TRUE(other->WriteMapFile(FALSE));
    EXPECT_EQ(Lookups(), "CI21@N1 CI22@0 -@- -") << "until the next reload";

    ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_EQ(Lookups(), "CI21@N9 CI22@0 CI23@0 23");
}

} // namespace
} // namespace maptest
