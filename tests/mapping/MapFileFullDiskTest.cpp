// MapFileFullDiskTest.cpp - every write of the mapping file and of its text form,
// made on a disk that fills up at any point of it: the write fails with its clear
// error, the old file stays as it was, and no lock file or half-written new file is
// left behind.
#include "MapFileFixture.h"

#include "common/ResourceIds.h"
#include "platform/File.h"
#include "support/ChildProcess.h"

#include <filesystem>
#include <functional>

namespace maptest {
namespace {

// What a child reports back: how the write it made went.
enum Outcome { failedAsExpected = 0, succeeded, wrongBox, lockFileLeft };

struct FileWrite {
    const char* name;
    std::function<BOOL(CVRNIMapping&)> write;
    const char* file; // the file written, in the project folder
    UINT messageId;   // the numbered message of the failure; 0 when plain text
    const char* text; // the plain text of the failure; nullptr with none
};

bool NewFilesLeft(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".~") != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(MapFileTest, AWriteOnAFullDiskFailsClearlyAndKeepsTheOldFile) {
    CreateProjectMap();
    AddInstances({Record(103, 2, 8, "CONVEYOR"), Record(102, 1, 7, "PUMP7")});
    // An older text form beside the map, and a newer one with one more record, which
    // a conversion would write as the map.
    ASSERT_TRUE(m_mapping->ConvertBinaryToText("P", m_folder));
    AddInstances({Record(104, 3, 9, "TANK")});
    ASSERT_TRUE(m_mapping->ConvertBinaryToText("P", m_folder));
    const std::vector<std::uint8_t> newerText = FileBytes(m_projectFolder + "/P.txt");
    // The text form is the newer one before every write below.
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    m_mapping->m_MapList.pop_back();
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));

    const FileWrite writes[] = {
        {"a change written back",
         [](CVRNIMapping& m) {
             if (!m.ReadAgainMapFile(FALSE)) {
                 return FALSE;
             }
             m.m_MapList.push_back(std::make_unique<CMapParam>(Record(103, 2, 10, "BELT")));
             return m.WriteMapFile(FALSE);
         },
         "P.map", IDM_MAP_WRITE_FAILED, nullptr},
        {"a circuit placed",
         [](CVRNIMapping& m) { return m.UpdateMapRecord(8, "PUMP7", "PC3", "K1", 0); }, "P.map",
         IDM_MAP_WRITE_FAILED, nullptr},
        {"an aspect type added",
         [](CVRNIMapping& m) {
             return m.ReadAgainMapFile(TRUE) && m.AddAspectTypeRecord(107, 2, "Extra Aspect");
         },
         "P.map", 0, nullptr},
        {"the map as text",
         [this](CVRNIMapping& m) { return m.ConvertBinaryToText("P", m_folder); }, "P.txt", 0,
         "Could not open file."},
        {"the text as map",
         [this](CVRNIMapping& m) { return m.ConvertTextToBinary("P", m_folder); }, "P.map", 0,
         "Could not open file."},
    };
    const std::string textPath = m_projectFolder + "/P.txt";
    for (const FileWrite& write : writes) {
        const std::string path = m_projectFolder + "/" + write.file;
        const std::vector<std::uint8_t> old = FileBytes(path);
        // The disk is full before the first byte of the new file, after one, and
        // further on; every new file here is longer than 200 bytes.
        for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{64}, rlim_t{199}}) {
            SCOPED_TRACE(std::string(write.name) + ", room for " + std::to_string(room) + " bytes");
            const int outcome = RunWithFileSizeLimit(room, [&] {
                m_boxes.ForgetShown();
                auto client = Client();
                if (write.write(*client)) {
                    return int{succeeded};
                }
                if (write.messageId != 0 && LastMessageId() != write.messageId) {
                    return int{wrongBox};
                }
                if (write.text != nullptr &&
                    (m_boxes.Shown().empty() || m_boxes.Shown().back().text != write.text)) {
                    return int{wrongBox};
                }
                return LockFileExists() ? int{lockFileLeft} : int{failedAsExpected};
            });
            EXPECT_EQ(outcome, failedAsExpected);
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_FALSE(NewFilesLeft(m_projectFolder));
            WriteBytes(textPath, newerText);
        }
        // With room enough the same write succeeds: it was the disk that failed it.
        EXPECT_EQ(RunWithFileSizeLimit(RLIM_INFINITY,
                                       [&] {
                                           auto client = Client();
                                           return write.write(*client) ? 0 : 1;
                                       }),
                  0)
            << write.name;
        EXPECT_NE(FileBytes(path), old) << write.name;
        WriteBytes(path, old);
        WriteBytes(textPath, newerText);
    }
}

} // namespace maptest
