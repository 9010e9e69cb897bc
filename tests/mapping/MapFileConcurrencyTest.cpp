// MapFileConcurrencyTest.cpp - several processes change one project's map at once.
//
// The test forks the clients itself: the lock protocol is about processes, and the
// platform layer offers no way to start one.
#include "MapFileFixture.h"

#include "mapping/MapFileIO.h"
#include "platform/File.h"
#include "support/ChildProcess.h"

#include <fcntl.h>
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

// Clients without a person at the screen make their changes at once: a retry
// question nobody answers is asked again a few times and then counts as No, so some changes
// fail as the lock protocol says. Every change that reported success must be in the
// map, and no other; no two clients ever hold the lock at once; no lock is left. Some
// clients may still wait a second between the exclusive open and the look for a
// rival's lock file, as clients of the full protocol do, beside ours that do not.
struct ChangerRow {
    const char* name;
    std::vector<DWORD> raceWaits; // one client each
    int changesPerClient;
};

TEST_F(MapFileTest, UnattendedClientsKeepEveryChangeThatReportedSuccess) {
    const ChangerRow rows[] = {
        {"eight clients that do not wait", std::vector<DWORD>(8, 0), 25},
        {"clients that wait a second among them", {1000, 0, 0, 1000, 0, 0, 0, 0}, 6},
    };
    for (const ChangerRow& row : rows) {
        SCOPED_TRACE(row.name);
        CreateProjectMap();
        const std::string holderMark = m_projectFolder + "/holder";
        auto successFile = [this](std::size_t client) {
            return m_projectFolder + "/client" + std::to_string(client) + ".ok";
        };
        std::vector<std::unique_ptr<ChildProcess>> clients;
        for (std::size_t client = 0; client < row.raceWaits.size(); ++client) {
            clients.push_back(std::make_unique<ChildProcess>([&, client] {
                platform::SetMessageBoxProvider(platform::MakeScriptProvider(""));
                auto mapping = Client();
                mapping->m_dwLockRaceWait = row.raceWaits[client];
                mapping->m_dwRetryPause = 2;
                std::ofstream successes(successFile(client));
                for (int i = 0; i < row.changesPerClient; ++i) {
                    const std::int32_t id = InstanceId(static_cast<int>(client), i);
                    if (!mapping->ReadAgainMapFile(FALSE)) {
                        continue;
                    }
                    // Made only while this client holds the lock: a second holder
                    // would find it.
                    const int mark = open(holderMark.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                    if (mark < 0) {
                        return 6;
                    }
                    close(mark);
                    mapping->m_MapList.push_back(
                        std::make_unique<CMapParam>(Record(103, 2, id, "C" + std::to_string(id))));
                    unlink(holderMark.c_str());
                    if (mapping->WriteMapFile(FALSE)) {
                        successes << id << "\n" << std::flush;
                    }
                }
                return 0;
            }));
        }
        std::set<std::int32_t> reported;
        for (std::size_t client = 0; client < clients.size(); ++client) {
            ASSERT_EQ(clients[client]->Wait(), 0) << "client " << client;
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
        EXPECT_FALSE(reported.empty());
        std::cout << row.name << ": " << row.raceWaits.size() * static_cast<std::size_t>(row.changesPerClient)
                  << " changes, " << reported.size()
                  << " reported success, all of them in the map, no id twice" << std::endl;
    }
}

} // namespace
} // namespace maptest
