// MapFileConcurrencyTest.cpp - several processes change one project's map at once.
//
// The test forks the clients itself: the lock protocol is about processes, and the
// platform layer offers no way to start one.
#include "MapFileFixture.h"

#include "platform/File.h"

#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace maptest {
namespace {

constexpr int kClients = 4;
constexpr int kRecordsPerClient = 40; // each added, then placed: 320 changes in all

// Every retry question is answered Yes after a short pause, as a patient user would;
// any other box is a failure of the client.
class PatientUser : public platform::MessageBoxProvider {
public:
    int Answer(const platform::MessageBoxRequest& box) override {
        if (box.type != (MB_YESNO | MB_ICONQUESTION)) {
            _exit(3);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return IDYES;
    }
};

std::int32_t InstanceId(int client, int i) {
    return (client + 1) * 1000 + i;
}

// A client's whole life in its own process; the exit code tells the parent how it went.
[[noreturn]] void RunClient(std::unique_ptr<CVRNIMapping> mapping, int client) {
    platform::SetMessageBoxProvider(std::make_unique<PatientUser>());
    mapping->m_dwLockRaceWait = 1; // short, but a real wait between open and look
    for (int i = 0; i < kRecordsPerClient; ++i) {
        // The loser of a race gets FALSE without a word and simply tries again.
        while (!mapping->ReadAgainMapFile(FALSE)) {
        }
        mapping->m_MapList.push_back(std::make_unique<CMapParam>(
            Record(103, 2, InstanceId(client, i), "C" + std::to_string(InstanceId(client, i)))));
        if (!mapping->WriteMapFile(FALSE)) {
            _exit(4);
        }
    }
    for (int i = 0; i < kRecordsPerClient; ++i) {
        const std::string node = "NODE" + std::to_string(client);
        while (!mapping->UpdateMapRecord(InstanceId(client, i), node, "PI", "I", 0)) {
            // FALSE also means the record is gone: this client wrote it, so another
            // client's write lost it.
            std::string name;
            if (!mapping->FindNameByAspInstId(InstanceId(client, i), name)) {
                _exit(5);
            }
        }
    }
    _exit(0);
}

TEST_F(MapFileTest, ConcurrentChangersLoseNoRecordAndLeaveNoLockFile) {
    CreateProjectMap();
    std::vector<pid_t> children;
    for (int client = 0; client < kClients; ++client) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            RunClient(Client(), client);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "client status " << status;
    }

    EXPECT_FALSE(LockFileExists());
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_EQ(m_mapping->m_MapList.size(), 7u + kClients * kRecordsPerClient);
    std::set<std::int32_t> seen;
    for (const auto& record : m_mapping->m_MapList) {
        if (record->m_lAspInstId == 0) {
            continue;
        }
        seen.insert(record->m_lAspInstId);
        const int client = record->m_lAspInstId / 1000 - 1;
        EXPECT_EQ(record->m_strNodeName, "NODE" + std::to_string(client)) << record->m_lAspInstId;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kClients * kRecordsPerClient));
}

} // namespace
} // namespace maptest
