// MapFileConcurrencyTest.cpp - several processes change one project's map at once.
//
// The test forks the clients itself: the lock protocol is about processes, and the
// platform layer offers no way to start one.
#include "MapFileFixture.h"

#include "mapping/MapFileIO.h"
#include "platform/File.h"
#include "support/ChildProcess.h"

#include <fstream>
#include <iostream>
#include <map>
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

// Eight clients without a person at the screen make 25 changes each: a retry
// question nobody answers is asked again a few times and then counts as No, so some
// changes fail as the lock protocol says. Every change that reported success must be
// in the map, and no other.
TEST_F(MapFileTest, UnattendedClientsKeepEveryChangeThatReportedSuccess) {
    constexpr int kUnattendedClients = 8;
    constexpr int kChangesPerClient = 25;
    CreateProjectMap();
    auto successFile = [this](int client) {
        return m_projectFolder + "/client" + std::to_string(client) + ".ok";
    };
    std::vector<std::unique_ptr<ChildProcess>> clients;
    for (int client = 0; client < kUnattendedClients; ++client) {
        clients.push_back(std::make_unique<ChildProcess>([&, client] {
            platform::SetMessageBoxProvider(platform::MakeScriptProvider(""));
            auto mapping = Client();
            mapping->m_dwLockRaceWait = 2;
            mapping->m_dwRetryPause = 2;
            std::ofstream successes(successFile(client));
            for (int i = 0; i < kChangesPerClient; ++i) {
                const std::int32_t id = InstanceId(client, i);
                if (!mapping->ReadAgainMapFile(FALSE)) {
                    continue;
                }
                mapping->m_MapList.push_back(
                    std::make_unique<CMapParam>(Record(103, 2, id, "C" + std::to_string(id))));
                if (mapping->WriteMapFile(FALSE)) {
                    successes << id << "\n" << std::flush;
                }
            }
            return 0;
        }));
    }
    std::set<std::int32_t> reported;
    for (int client = 0; client < kUnattendedClients; ++client) {
        ASSERT_EQ(clients[static_cast<std::size_t>(client)]->Wait(), 0);
        std::ifstream successes(successFile(client));
        for (std::int32_t id = 0; successes >> id;) {
            reported.insert(id);
        }
    }

    EXPECT_FALSE(LockFileExists());
    std::map<std::int32_t, int> inMap;
    for (const auto& record : mapfile::ParseMapFile(m_mapPath, FileBytes(m_mapPath))) {
        if (record->m_lAspInstId != 0) {
            ++inMap[record->m_lAspInstId];
        }
    }
    std::set<std::int32_t> kept;
    for (const auto& [id, count] : inMap) {
        EXPECT_EQ(count, 1) << "instance id " << id << " twice";
        kept.insert(id);
    }
    EXPECT_EQ(kept, reported);
    std::cout << kUnattendedClients * kChangesPerClient << " changes by " << kUnattendedClients
              << " clients at once: " << reported.size()
              << " reported success, all of them in the map, no id twice\n";
}

} // namespace
} // namespace maptest
