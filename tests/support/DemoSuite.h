// DemoSuite.h - the suite of `orvani demo`, laid out once per process and put back as
// it was before each use: for fuzz targets that run many commands on a whole project
// (nodes, circuits, a type circuit, a DB section, charts with instances, an export)
// and need a fresh one for every input, fast; in memory where the system allows.
#pragma once

#include "platform/Environment.h"
#include "platform/Profile.h"
#include "support/MemoryFolder.h"
#include "support/OrvaniProcess.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class DemoSuite {
public:
    // Lays out the tour's suite in a scratch folder with orvani from the folder of the
    // running program, and keeps a copy of it as it was made. The suite's files name
    // each other by their full paths, so it is always used where it was made.
    DemoSuite() {
        m_environment.Set("EOVRN_BIN_DIR", platform::ExecutableFolder());
        UseScratchSuite(m_environment, m_scratch, Folder());
        Run({"demo", Folder()});
        // The tour places a circuit in a chart by hand, as a person in the chart tool
        // would, and records it nowhere: the repair takes it out, so that the project
        // starts in agreement.
        Run({"--project", kProject, "project", "check", "--repair"});
        Keep();
    }
    DemoSuite(const DemoSuite&) = delete;
    DemoSuite& operator=(const DemoSuite&) = delete;

    // The suite's folder, and the folders the tour made in it.
    std::string Folder() const { return m_scratch / "suite"; }
    std::string ProjectRoot() const { return Folder() + "/projects"; }
    std::string HostDatabase() const { return Folder() + "/host.db"; }
    std::string Environment() const { return Folder() + "/env"; }
    std::string ExportFolder() const { return Folder() + "/export"; }
    // A setting of orvani's for the suite (section "Suite" of its orvani.ini): the host
    // "User" and "Password" among them.
    std::string Setting(const char* key) const {
        char value[256] = {};
        const std::string file = Folder() + "/orvani.ini";
        GetPrivateProfileStringA("Suite", key, "", value, sizeof value, file.c_str());
        return value;
    }
    // The tour's projects: the plant and its re-import.
    static constexpr const char* kProject = "PLANT";
    static constexpr const char* kLibraryProject = "PLANT2";

    // Points this process at the suite as the host would (its environment folder, a
    // temporary folder inside it), with no box transcript growing outside it.
    void Enter() {
        m_environment.Set("TESSARENV", Environment());
        m_environment.Set("TEMP", Folder() + "/temp");
        m_environment.Unset("EOVRN_UI_TRANSCRIPT");
    }

    // The suite as it stands becomes the one Restore puts back.
    void Keep() const {
        std::filesystem::remove_all(Pristine());
        std::filesystem::copy(Folder(), Pristine(), std::filesystem::copy_options::recursive);
    }
    // Puts the suite back as it was kept (as the tour left it, unless kept since).
    void Restore() const {
        std::filesystem::remove_all(Folder());
        std::filesystem::copy(Pristine(), Folder(), std::filesystem::copy_options::recursive);
    }

private:
    void Run(const std::vector<std::string>& arguments) {
        const OrvaniResult run = RunOrvani(m_scratch, arguments);
        if (run.exitCode != 0) {
            throw std::runtime_error("orvani " + arguments[0] + " failed (" +
                                     std::to_string(run.exitCode) + "): " + run.out + run.err);
        }
    }
    std::string Pristine() const { return m_scratch / "pristine"; }

    TemporaryFolder m_scratch{MemoryFolder()};
    ScopedEnvironment m_environment;
};
