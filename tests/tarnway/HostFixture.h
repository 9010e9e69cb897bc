// HostFixture.h - a fresh host database per test: project "P1", user "alice" with
// the password "s3cret", and a way to connect to it as the aspect system EOVRN.
#pragma once

#include "support/TemporaryFolder.h"
#include "tarnway/HostDatabase.h"
#include "tw.h"

#include <gtest/gtest.h>

#include <string>

namespace testhost {

// A path that no other test uses, in a temporary folder of its own that goes, with
// the file and SQLite's side files, when the object goes.
class TempPath {
public:
    explicit TempPath(const std::string& suffix) : m_path(m_folder / ("host" + suffix)) {}
    const std::string& str() const { return m_path; }

private:
    TemporaryFolder m_folder;
    std::string m_path;
};

inline TwParamList ConnectRequest(const std::string& path, const std::string& project,
                                  const std::string& user, const std::string& password) {
    TwParamList request = TwCreateParamList();
    TwAddStringParam(request, "CONNECTSTRING", path.c_str());
    TwAddStringParam(request, "PROJECTNAME", project.c_str());
    TwAddStringParam(request, "USERNAME", user.c_str());
    TwAddStringParam(request, "PASSWORD", password.c_str());
    TwAddStringParam(request, "ASPSYSABBREV", "EOVRN");
    TwAddStringParam(request, "ASPSYSNAME", "EOVRN");
    return request;
}

class HostDatabaseTest : public ::testing::Test {
protected:
    HostDatabaseTest() : m_file(".db"), m_host(tarnway::HostDatabase::Create(m_file.str())) {
        m_project = m_host.AddProject("P1");
        m_host.AddUser("alice", "s3cret");
    }
    ~HostDatabaseTest() override { TwDisconnect(&m_handle); }

    // Connects as alice to P1; the handle is closed with the test.
    TwHandle Connect() {
        TwParamList request = ConnectRequest(m_file.str(), "P1", "alice", "s3cret");
        const TW_BOOL connected = TwConnect(request, &m_handle);
        TwFreeParamList(request);
        EXPECT_TRUE(connected);
        return m_handle;
    }

    TempPath m_file;
    tarnway::HostDatabase m_host;
    TwLong m_project = 0;
    TwHandle m_handle = nullptr;
};

} // namespace testhost
