// Suite.cpp - laying out a suite and reading its settings.
#include "Suite.h"

#include "ExitCodes.h"
#include "HostSetup.h"
#include "platform/AutomationRegistration.h"
#include "platform/Environment.h"
#include "platform/Module.h"
#include "platform/ModuleImage.h"
#include "platform/File.h"
#include "platform/PrivateFile.h"
#include "platform/Profile.h"

#include "EovrnVersion.h"

#include <stdexcept>

namespace {

constexpr const char* kSettingsFile = "orvani.ini";
constexpr const char* kSection = "Suite";
constexpr const char* kDefaultUser = "orvani";

struct SettingsKey {
    const char* key;
    std::string SuiteSettings::*member;
};
constexpr SettingsKey kSettingsKeys[] = {
    {"Environment", &SuiteSettings::environment},   {"HostDatabase", &SuiteSettings::hostDatabase},
    {"HostProjects", &SuiteSettings::hostProjects}, {"ProjectRoot", &SuiteSettings::projectRoot},
    {"Project", &SuiteSettings::project},           {"User", &SuiteSettings::user},
    {"Password", &SuiteSettings::password}};

// On Windows the servers are in-process COM servers, registered as an installation's
// setup registers them (regsvr32): by their modules' DllRegisterServer, in the
// registry of the Windows user (for wine: of its prefix). Elsewhere the suite's
// registration file names them.
#ifdef _WIN32
void RegisterServerModule(const std::string& file) {
    const HMODULE module = LoadLibraryA(file.c_str());
    if (module == nullptr) {
        throw EnvironmentError("cannot load the server module " + file + ": " +
                               platform::LastModuleError());
    }
    using RegisterFunction = HRESULT PLATFORM_STDCALL();
    const auto registerServer =
        reinterpret_cast<RegisterFunction*>(GetProcAddress(module, "DllRegisterServer"));
    const HRESULT registered = registerServer != nullptr ? registerServer() : E_FAIL;
    FreeLibrary(module);
    if (FAILED(registered)) {
        throw EnvironmentError("cannot register the server module " + file +
                               " (is the registry writable?)");
    }
}

void RegisterAutomationServers() {
    RegisterServerModule(platform::ExecutableFolder() + "\\vrnadmin.dll");
    RegisterServerModule(platform::ExecutableFolder() + "\\qdl.dll");
}
#else
void RegisterAutomationServers() {
    const platform::ClassRegistration projectAdmin{"VRN32.ProjectAdmin.*",
                                                   platform::ExecutableFolder() + "/libvrnadmin.so",
                                                   "VarnelCreateProjectAdmin", "", ""};
    // Quendal is started by prog id for versions 4.4 and 4.5 and bound through the
    // moniker of a chart file for the others.
    const platform::ClassRegistration quendal{"QDL32.ODB.*",
                                              platform::ExecutableFolder() + "/libqdl.so",
                                              "QuendalCreateTool", ".ODB", "QuendalBindFile"};
    if (!platform::WriteClassRegistration(projectAdmin) ||
        !platform::WriteClassRegistration(quendal)) {
        throw EnvironmentError("cannot write " + platform::ClassRegistrationFile());
    }
}
#endif

void WriteIni(const std::string& file, const char* section, const char* key,
              const std::string& value) {
    if (!WritePrivateProfileStringA(section, key, value.c_str(), file.c_str())) {
        throw EnvironmentError("cannot write " + file);
    }
}

// The suite's own ini files in the environment folder, as an installation has them.
void WriteEnvironment(const SuiteSettings& settings) {
    const std::string vrn = settings.environment + platform::kPathSeparator + "vrn.ini";
    WriteIni(vrn, "SetVrnMessage", "PrintLogfile", "2");
    WriteIni(vrn, "SetVrnMessage", "SetVrnMsg", "0");
    WriteIni(vrn, "SetVrnMessage", "BatchMode", "1");

    const std::string eoprod = settings.environment + platform::kPathSeparator + "eoprod.ini";
    WriteIni(eoprod, "Project Roots", "NumOfRoots", "1");
    WriteIni(eoprod, "Project Roots", "Root1", settings.hostProjects);
    WriteIni(eoprod, "Project Roots", "RootMountPath1", settings.projectRoot);
    WriteIni(eoprod, "EO Varnel", "NumOfEOVRNVersions", "1");
    WriteIni(eoprod, "EO Varnel", "Aspect_Type_Path1", platform::ExecutableFolder());

    const std::string product = settings.environment + platform::kPathSeparator + "product.ini";
    WriteIni(product, "Varnel", "NumOfVRNVersions", "1");
    WriteIni(product, "Varnel", "Version1", eovrn::kVersionText);
    // Varnel's own list of the roots it works in; a re-import adds the export's root.
    WriteIni(product, "Project Roots", "NumOfRoots", "1");
    WriteIni(product, "Project Roots", "Root1", settings.projectRoot);

    // The automation servers of the suite, as an installation registers them.
    platform::SetEnvironment("TESSARENV", settings.environment);
    RegisterAutomationServers();

    // The hand-over file the library fills before each Quendal connection.
    const std::string qdl = settings.environment + platform::kPathSeparator + "qdl.ini";
    for (const char* key : {"ObjectDir", "ObjectIniFileName", "QDLMode"}) {
        WriteIni(qdl, "Automation", key, "");
    }
}

std::string SettingsText(const SuiteSettings& settings) {
    std::string text = std::string("[") + kSection + "]\n";
    for (const auto& entry : kSettingsKeys) {
        text += std::string(entry.key) + "=" + settings.*entry.member + "\n";
    }
    return text;
}

void MakeFolder(const std::string& folder) {
    if (!platform::CreateDirectories(folder)) {
        throw EnvironmentError("cannot create the folder " + folder);
    }
}

} // namespace

std::string SuiteSettings::ProjectPath(const std::string& projectName) const {
    return hostProjects + platform::kPathSeparator + projectName;
}

Suite::Suite(std::string folder, SuiteSettings settings)
    : m_folder(std::move(folder)), m_settings(std::move(settings)) {}

Suite::Suite(std::string folder) : m_folder(std::move(folder)) {
    const std::string file = m_folder + platform::kPathSeparator + kSettingsFile;
    if (!platform::FileExists(file)) {
        throw EnvironmentError("no suite in " + m_folder + " (" + kSettingsFile +
                               " is missing; lay one out with `orvani setup DIR`)");
    }
    for (const auto& entry : kSettingsKeys) {
        char value[1024] = {};
        GetPrivateProfileStringA(kSection, entry.key, "", value, sizeof value, file.c_str());
        // No project is open before the first is created.
        if (!*value && entry.member != &SuiteSettings::project) {
            throw EnvironmentError("the suite's settings " + file + " lack \"" + entry.key + "\"");
        }
        m_settings.*entry.member = value;
    }
}

Suite Suite::Create(const std::string& given, const std::string& password) {
    // The suite's files name each other, so they are named from the root.
    const std::string folder = platform::IsAbsolutePath(given)
                                   ? given
                                   : platform::CurrentFolder() + platform::kPathSeparator + given;
    if (platform::FileExists(folder) &&
        !platform::FindFiles(folder + platform::kPathSeparator + "*").empty()) {
        throw UsageError("the folder " + folder +
                         " is not empty: a suite is laid out in an "
                         "empty or new folder");
    }
    SuiteSettings settings;
    settings.environment = folder + platform::kPathSeparator + "env";
    settings.hostDatabase = folder + platform::kPathSeparator + "host.db";
    // The host keeps each project in a folder of its own under the one root, and the
    // Varnel files of the project lie in the same folder.
    settings.hostProjects = folder + platform::kPathSeparator + "projects";
    settings.projectRoot = settings.hostProjects;
    settings.user = kDefaultUser;
    settings.password = password.empty() ? platform::RandomHex(12) : password;

    MakeFolder(settings.environment);
    MakeFolder(settings.projectRoot);
    WriteEnvironment(settings);
    CreateHostDatabase(settings);
    platform::WriteOwnerOnlyFile(folder + platform::kPathSeparator + kSettingsFile, SettingsText(settings));
    return Suite(folder, settings);
}

std::string Suite::Locate(const std::string& option) {
    if (!option.empty()) {
        return option;
    }
    if (auto fromEnvironment = platform::Environment("ORVANI_SUITE"); fromEnvironment) {
        return *fromEnvironment;
    }
    throw UsageError("no suite named: give --suite DIR or set ORVANI_SUITE");
}

void Suite::SetSessionProject(const std::string& project) {
    m_settings.project = project;
    platform::WriteOwnerOnlyFile(m_folder + platform::kPathSeparator + kSettingsFile, SettingsText(m_settings));
}

std::map<std::string, std::string> Suite::SessionParameters(const std::string& project) const {
    if (project.empty()) {
        throw Refusal("the suite has no project yet: make one with `orvani project create "
                      "NAME`, or name one with --project");
    }
    return {{"CONNECTSTRING", m_settings.hostDatabase},
            {"PROJECTNAME", project},
            {"USERNAME", m_settings.user},
            {"PASSWORD", m_settings.password},
            {"PROJECTPATH", m_settings.ProjectPath(project)},
            {"ASPSYSABBREV", "EOVRN"},
            {"ASPSYSNAME", "EOVRN"}};
}

void Suite::Enter() const {
    platform::SetEnvironment("TESSARENV", m_settings.environment);
    // A Windows session always has a temporary folder; here the suite lends its own.
    if (!platform::Environment("TEMP") && !platform::Environment("TMP")) {
        const std::string temporary = m_folder + platform::kPathSeparator + "temp";
        platform::CreateDirectories(temporary);
        platform::SetEnvironment("TEMP", temporary);
    }
}
