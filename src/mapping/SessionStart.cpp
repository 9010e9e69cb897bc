// SessionStart.cpp - a Varnel project session: its files, the version check, the
// single-instance check and the project administration server.
#include "mapping/ArchiveString.h"
#include "mapping/MapFileIO.h"
#include "mapping/VRNIMapping.h"

#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "common/TableFormat.h"
#include "common/SuiteDirectories.h"
#include "common/SuiteOptions.h"
#include "platform/Desktop.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include "EovrnVersion.h"

#include <cstdio>
#include <memory>
#include <vector>


namespace {

constexpr UINT kBoxType = MB_ICONEXCLAMATION;
// No is the default button, so pressing Enter cancels the session instead of opening a project of
// another version.
constexpr UINT kVersionQuestionType = MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2;

// Successful single-instance checks in this process; never decreased.
int g_nInstanceChecks = 0;

// The printf form of `format` with one string argument.
std::string Format(const char* format, const std::string& argument) {
    // Large enough for a format with one "%s", whose two characters the argument replaces: "Could
    // not open mapping file %s" with "a.map" gets 30 + 5 + 1 = 36 bytes and needs 34.
    std::vector<char> text(std::char_traits<char>::length(format) + argument.size() + 1);
    FormatTableText(text.data(), text.size(), format, argument.c_str());
    return text.data();
}

void Trace(const std::string& text) {
    TraceMessage(text.c_str());
}

// The installed Varnel versions of the suite's product.ini, "Version1" … "Version<n>".
bool VersionInstalled(const std::string& productIni, const std::string& version) {
    // Without the file or the key the count is 0, so the loop is passed over and no version counts
    // as installed.
    const int count = static_cast<int>(
        GetPrivateProfileIntA("Varnel", "NumOfVRNVersions", 0, productIni.c_str()));
    for (int i = 1; i <= count; ++i) {
        char installed[30] = {};
        const std::string key = "Version" + std::to_string(i);
        GetPrivateProfileStringA("Varnel", key.c_str(), "", installed, sizeof installed,
                                 productIni.c_str());
        // The whole text must match: an entry "5.10" does not stand for "5.1".
        if (version == installed) {
            return true;
        }
    }
    return false;
}

// The marker may stand anywhere in a title, in the same case, and the window may belong to any
// program.
bool VarnelWindowOpen() {
    const std::string marker = GLoadString(IDS_VARNEL_WINDOW);
    for (const auto& title : platform::TopLevelWindowTitles()) {
        if (title.find(marker) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

// Uses m_strHostTitle, so VRNIInit loads the title before the first step that may show a box.
int CVRNIMapping::SessionBox(const std::string& text, UINT type) const {
    return MessageBoxA(nullptr, text.c_str(), m_strHostTitle.c_str(), type);
}

// Needs m_szFileName set. Each way to fail (no file, an unreadable file, content not in the map's
// form) shows its own message here, so the caller just returns FALSE.
BOOL CVRNIMapping::LoadSessionMap() {
    if (!platform::FileExists(m_szFileName)) {
        SessionBox(Format("Mapping file %s does not exist. You can not work with this project.",
                          m_szFileName),
                   kBoxType);
        return FALSE;
    }
    // Taken before the content, so that a newer file met in between is parsed again
    // by the next reload instead of being taken for this one.
    const std::optional<platform::FileIdentity> identity = platform::GetFileIdentity(m_szFileName);
    std::vector<std::uint8_t> content;
    try {
        // Read without the sharing lock: writers replace the map by a rename, so the content is
        // that of one whole file.
        content = platform::ReadWholeFile(m_szFileName);
    } catch (const CFileException&) {
        SessionBox(Format("Could not open mapping file %s", m_szFileName), kBoxType);
        return FALSE;
    }
    try {
        ReplaceMapList(std::move(content), identity);
    } catch (const CArchiveException& e) {
        GErrorMessage(IDM_MAP_NOT_IN_FORM, MB_OK, e.FileName().c_str());
        return FALSE;
    }
    return TRUE;
}

// Runs its steps so that each has what it needs: title and paths, the map, the version check, the
// window check, the administration server, and last the question about the project's version. A
// step that fails has told the user itself or returns FALSE at once; members set up to then keep
// their values.
BOOL CVRNIMapping::VRNIInit(const std::string& project, const std::string& /*user*/,
                            const std::string& /*password*/, const std::string& projectRoot) {
    m_strProject = project;
    m_strProjectRoot = projectRoot;
    m_strHostTitle = GLoadString(IDS_HOST_TITLE);
    ReadTraceSwitch();
    Trace("VRNIInit: \nProject name: " + project + "\nProj.Root : " + projectRoot);

    m_Brennikenv = GetEnvDirectory();
    Trace(Format("m_Brennikenv is %s ", m_Brennikenv));
    m_szFileName = ProjectFilePath(projectRoot, project, ProjectFile::map);
    m_szLockFileName = ProjectFilePath(projectRoot, project, ProjectFile::lock);
    m_szSavFileName = ProjectFilePath(projectRoot, project, ProjectFile::save);
    Trace(Format("m_szFileName is %s ", m_szFileName));
    Trace(Format("m_szLockFileName is %s ", m_szLockFileName));
    Trace(Format("m_szSavFileName is %s ", m_szSavFileName));
    // Comes before the server is started, so a project without a usable map starts nothing. The
    // version question further down also reads its answer from these records.
    if (!LoadSessionMap()) {
        return FALSE;
    }

    m_strVRNVersion = eovrn::kVersionText;
    const std::string productIni = m_Brennikenv + "\\" + GLoadString(IDS_PRODUCT_INI);
    const auto options = std::make_unique<CEOOptions>();
    if (!options->SetPath(projectRoot, project)) {
        return FALSE;
    }
    std::string lastVerified;
    const WORD ask = options->GetAskVRNVersion();
    options->GetLastVerifyVRN(lastVerified);
    // Decides two things below: whether the version must be registered in product.ini, and whether
    // the project's version is compared with it.
    bool check = true;
    // An ask value of 0, as a No to the version question leaves it, forces the check whatever
    // version was verified last, and is set back to "1" here. Otherwise a session whose version
    // equals the last verified one skips the check, and a different version is noted and checked.
    if (ask == 0) {
        options->SetAskVRNVersion("1");
        options->SetLastVerifyVRN(m_strVRNVersion.c_str());
    } else if (lastVerified == m_strVRNVersion) {
        check = false;
    } else {
        options->SetLastVerifyVRN(m_strVRNVersion.c_str());
    }
    if (check && !VersionInstalled(productIni, m_strVRNVersion)) {
        SessionBox(Format("VRN version %s is not registered. Please install this version on "
                          "your PC and try again.",
                          m_strVRNVersion),
                   kBoxType);
        return FALSE;
    }

    Trace("ich bin in NoCheckVersion label");
    // Made until it succeeds once in this process; a refusal leaves the counter at 0, so the next
    // session looks again. Later sessions skip it, and so are not refused over Varnel windows
    // opened since then. It stands before CreateDispatch so that no window of the server started
    // there can be met.
    if (g_nInstanceChecks == 0) {
        if (VarnelWindowOpen()) {
            SessionBox("VRN is started already. Please close this VRN.", kBoxType);
            return FALSE;
        }
        ++g_nInstanceChecks;
    }

    // The version ends the prog id, so a version "5.2" asks for "VRN32.ProjectAdmin.5.2", the
    // server of just that version.
    m_strProjectAdminProgId = GLoadString(IDS_PROJECT_ADMIN_PROG) + m_strVRNVersion;
    if (!m_IProjectAdmin.CreateDispatch(m_strProjectAdminProgId)) {
        SessionBox(Format(GLoadString(IDM_ADMIN_NOT_STARTED).c_str(), m_strVRNVersion), kBoxType);
        return FALSE;
    }

    if (check) {
        std::string projectVersion;
        // The project's version is kept in the map as the name of an aspect type record with a
        // reserved type id.
        FindAspTypeName(CMapParam::kVersionTypeId, projectVersion);
        if (projectVersion != m_strVRNVersion) {
            // The project's version comes from the file and can be of any length, so its size is
            // added; the fixed 512 covers the wording and the current version.
            std::vector<char> question(512 + projectVersion.size());
            FormatTableText(question.data(), question.size(),
                          "Current version is %s ; version in project is %s.\nClick Yes to work "
                          "with current version.\nClick No to cancel operation.",
                          m_strVRNVersion.c_str(), projectVersion.c_str());
            // Anything but Yes cancels, a box that could not be shown included.
            if (SessionBox(question.data(), kVersionQuestionType) != IDYES) {
                // Undoes what was noted above: with "0" stored, the next session takes the forced
                // branch and asks again instead of treating this version as verified.
                options->SetAskVRNVersion("0");
                options->SetLastVerifyVRN("0");
                return FALSE;
            }
        }
    }
    m_bDropRegistered = FALSE;
    return TRUE;
}

// Looks at the low 16 bits alone: 65536 counts as off, 65537 as on.
BOOL IsBatchMode() {
    const UINT value = ReadSuiteSwitch("BatchMode", 1);
    return (value & 0xFFFFu) != 0 ? TRUE : FALSE;
}
