// MapRecordListTest.cpp - the mapping object's records kept as the file's content
// until the list is asked for: the list then made holds what the file holds, and
// whatever replaces the records drops the content first.
#include "MapFileFixture.h"

#include "mapping/ArchiveString.h"
#include "mapping/MapFileContent.h"
#include "mapping/MapFileIO.h"
#include "mapping/MapRecordList.h"

#include <optional>
#include <string>
#include <vector>

namespace maptest {
namespace {

CMapList ThreeRecords() {
    CMapList records;
    records.push_back(std::make_unique<CMapParam>(Record(101, 0, 0, "Conf.Aspect")));
    records.push_back(std::make_unique<CMapParam>(Record(103, 2, 7, "CI7", "N1", "P1", "I1")));
    records.push_back(std::make_unique<CMapParam>(Record(103, 2, 8, std::string(300, 'n'))));
    return records;
}

MapFileContent ContentOf(CMapList records) {
    CArchive ar("three.map");
    SerializeMapList(ar, records);
    return MapFileContent("three.map", ar.Bytes());
}

std::string Describe(const CMapList& records) {
    std::string text;
    for (const auto& r : records) {
        text += std::to_string(r->m_lAspTypeId) + "," + std::to_string(r->m_lAspTypeNo) + "," +
                std::to_string(r->m_lAspInstId) + "," + r->m_strName + "," + r->m_strNodeName +
                "," + r->m_strPCProgItem + "," + r->m_strInstanceName + ";";
    }
    return text;
}

TEST(MapRecordListTest, TheContentIsTheListItStandsFor) {
    const MapFileContent content = ContentOf(ThreeRecords());
    ASSERT_EQ(content.Count(), 3u);
    EXPECT_EQ(content.RecordAt(1).m_strNodeName, "N1");
    EXPECT_EQ(content.NumbersAt(2).instId, 8);

    MapRecordList records;
    records.Defer(content);
    EXPECT_EQ(records.size(), 3u);
    EXPECT_FALSE(records.empty());
    ASSERT_NE(records.Deferred(), nullptr);
    EXPECT_EQ(Describe(records), Describe(ThreeRecords()));
    EXPECT_EQ(records.Deferred(), nullptr);
    records.pop_front();
    EXPECT_EQ(records.size(), 2u);
}

// How the archive, reading the records one by one, takes `bytes`: the cause it
// refuses them for, or nothing when it reads them all.
std::optional<CArchiveException::Cause> ArchiveRefusal(std::vector<std::uint8_t> bytes) {
    try {
        CArchive ar("damaged.map", std::move(bytes));
        CMapList records;
        SerializeMapList(ar, records);
        ar.ExpectEnd();
        return std::nullopt;
    } catch (const CArchiveException& e) {
        return e.GetCause();
    }
}

std::optional<CArchiveException::Cause> ContentRefusal(std::vector<std::uint8_t> bytes) {
    try {
        MapFileContent("damaged.map", std::move(bytes));
        return std::nullopt;
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.FileName(), "damaged.map");
        return e.GetCause();
    }
}

// The content is checked in one pass that reads most records without the archive;
// every way a file can be cut short, run on, or carry a length no writer makes is
// refused for the same cause as the archive refuses it, and nothing else is.
TEST(MapRecordListTest, TheContentRefusesWhatTheArchiveRefusesForTheSameCause) {
    CMapList records = ThreeRecords();
    records.push_back(std::make_unique<CMapParam>(Record(103, 2, 9, "", "", "", "")));
    // Longer records, so that most of the file lies further from its end than a record
    // with one-byte lengths can reach.
    for (std::int32_t id = 10; id < 14; ++id) {
        records.push_back(std::make_unique<CMapParam>(
            Record(103, 2, id, std::string(254, 'c'), std::string(100, 'n'))));
    }
    CArchive ar("four.map");
    SerializeMapList(ar, records);
    const std::vector<std::uint8_t> whole = ar.Bytes();
    ASSERT_GT(whole.size(), 1500u);
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        SCOPED_TRACE("cut to " + std::to_string(size));
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        EXPECT_EQ(ContentRefusal(cut), ArchiveRefusal(cut));
    }
    std::vector<std::uint8_t> longer = whole;
    longer.push_back(0);
    EXPECT_EQ(ContentRefusal(longer), CArchiveException::trailingData);
    // Each byte in turn set to the wide prefix, and to the one-byte length that runs
    // furthest: prefixes that turn wide, or long, or marked as wide characters.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const std::uint8_t value : {std::uint8_t{0xFF}, std::uint8_t{0xFE}}) {
            SCOPED_TRACE("byte " + std::to_string(at) + " set to " + std::to_string(value));
            std::vector<std::uint8_t> changed = whole;
            changed[at] = value;
            EXPECT_EQ(ContentRefusal(changed), ArchiveRefusal(changed));
        }
    }
    std::vector<std::uint8_t> wideCharacters = {1, 0, 1, 0, 0, 0,    0,    0,   0,
                                                0, 0, 0, 0, 0, 0xFF, 0xFE, 0xFF};
    EXPECT_EQ(ContentRefusal(wideCharacters), CArchiveException::badLength);
    EXPECT_EQ(ArchiveRefusal(wideCharacters), CArchiveException::badLength);
}

// Each row replaces deferred records another way; none of them may bring the
// content's records back.
TEST(MapRecordListTest, WhatReplacesTheRecordsDropsTheContent) {
    struct Row {
        const char* name;
        void (*replace)(MapRecordList&);
        std::size_t size;
    };
    const Row rows[] = {
        {"clear", [](MapRecordList& r) { r.clear(); }, 0},
        {"assign", [](MapRecordList& r) { r = CMapList(); }, 0},
        {"assign two",
         [](MapRecordList& r) {
             CMapList two = ThreeRecords();
             two.pop_back();
             r = std::move(two);
         },
         2},
        {"defer another", [](MapRecordList& r) { r.Defer(ContentOf(CMapList())); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapRecordList records;
        records.Defer(ContentOf(ThreeRecords()));
        row.replace(records);
        EXPECT_EQ(records.size(), row.size);
        const CMapList& list = records;
        EXPECT_EQ(list.size(), row.size);
    }
}

// A reload keeps the file's content; the workers' list, a look-up and a write-back
// see exactly what the file holds.
TEST_F(MapFileTest, AReloadKeepsTheContentTheListIsMadeFrom) {
    CreateProjectMap();
    AddInstances({Record(103, 2, 11, "CI11", "N1", "P1", "I1"), Record(103, 2, 12, "CI12")});
    const std::vector<std::uint8_t> bytes = FileBytes(m_mapPath);
    auto other = Client();
    ASSERT_TRUE(other->ReadAgainMapFile(TRUE));
    ASSERT_NE(other->m_MapList.Deferred(), nullptr);
    EXPECT_EQ(other->m_MapList.size(), 9u);
    std::string name;
    EXPECT_TRUE(other->FindNameByAspInstId(12, name));
    EXPECT_EQ(name, "CI12");
    EXPECT_EQ(Describe(other->m_MapList), Describe(mapfile::ParseMapFile(m_mapPath, bytes)));
    ASSERT_TRUE(other->ReadAgainMapFile(FALSE));
    ASSERT_TRUE(other->WriteMapFile(FALSE));
    EXPECT_EQ(FileBytes(m_mapPath), bytes);
}

} // namespace
} // namespace maptest
