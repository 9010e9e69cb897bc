// Suite.h - an installation of the system on disk: the environment folder with
// its ini files, the host database, the project folders, and orvani's settings.
#pragma once

#include <map>
#include <string>

// orvani's settings for one suite; the file holds the host user's password, so it
// is readable by its owner alone.
struct SuiteSettings {
    std::string environment;  // TESSARENV
    std::string hostDatabase; // the connect string
    std::string hostProjects; // where the host keeps its projects (the roots' prefix)
    std::string projectRoot;  // where the Varnel projects lie
    std::string project;      // the current project: the one made or chosen last
    std::string user;
    std::string password;

    std::string ProjectPath(const std::string& projectName) const;
};

class Suite {
public:
    // The suite in DIR; an EnvironmentError when DIR holds none or its settings cannot
    // be read.
    explicit Suite(std::string folder);

    // Lays out a new suite in `folder` (which must be empty or absent: else a
    // UsageError) and returns it. A password is generated when none is given.
    static Suite Create(const std::string& folder, const std::string& password);
    // The folder from --suite, else ORVANI_SUITE; a UsageError when neither names one.
    static std::string Locate(const std::string& option);

    const std::string& Folder() const { return m_folder; }
    const SuiteSettings& Settings() const { return m_settings; }

    // Remembers the current project: the one commands work on from now on without
    // --project (SessionProject in HostProject.h resolves it).
    void SetSessionProject(const std::string& project);
    // The parameters the host passes to EOVRNInit and the project-level exports; throws
    // when no project is named.
    std::map<std::string, std::string> SessionParameters(const std::string& project) const;
    // Points the library at the suite's environment folder, and at the suite's
    // temporary folder when the process has none.
    void Enter() const;

private:
    Suite(std::string folder, SuiteSettings settings);
    std::string m_folder;
    SuiteSettings m_settings;
};
