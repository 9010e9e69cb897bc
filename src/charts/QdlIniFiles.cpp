// QdlIniFiles.cpp - the profile files of a connection: the hand-over file qdl.ini
// and the tool version in an object's ini file.
#include "charts/QdlConnection.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Profile.h"

namespace {

// Writes the entries of the hand-over file and reads the tool version from an object's ini file,
// through the Windows profile calls with section and key names from the string resources. The
// version found by GetQdlProgId then goes through StartsByProgId, which decides how the tool is
// reached.
constexpr const char* kProgIdPrefix = "QDL32.ODB.";
// The version is read into 30 bytes: at most 29 characters.
constexpr DWORD kVersionBuffer = 30;

} // namespace

BOOL WriteQdlIniFile(const std::string& objectDirectory, const std::string& objectIniFile,
                     const std::string& mode, const std::string& qdlIniFile) {
    TraceMessage(("WriteQdlIniFile: \nObjectDirectory: " + objectDirectory + "\nObjectIniFile : " +
                  objectIniFile + "\nQdlMode : " + mode + "\nQdlIniFile: " + qdlIniFile)
                     .c_str());
    const std::string section = GLoadString(IDS_QDL_AUTOMATION_SECTION);
    const struct {
        UINT key;
        const std::string& value;
    } entries[] = {
        {IDS_QDL_OBJECT_DIR, objectDirectory},
        {IDS_QDL_OBJECT_INI_FILE, objectIniFile},
        {IDS_QDL_MODE, mode},
    };
    // Entries written before a failing one stay in the file.
    for (const auto& entry : entries) {
        if (!WritePrivateProfileStringA(section.c_str(), GLoadString(entry.key).c_str(),
                                        entry.value.c_str(), qdlIniFile.c_str())) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL GetQdlProgId(const std::string& objectIniFile, std::string& progId, std::string& version) {
    char value[kVersionBuffer] = {};
    const DWORD read = GetPrivateProfileStringA(GLoadString(IDS_OBJECT_VALUES_SECTION).c_str(),
                                                GLoadString(IDS_QDL_VERSION_KEY).c_str(), "", value,
                                                kVersionBuffer, objectIniFile.c_str());
    // A missing file, section or key yields the empty default, so zero covers these and an empty
    // value alike. The outputs are assigned only after this test.
    if (read == 0) {
        return FALSE;
    }
    version = value;
    progId = kProgIdPrefix + version;
    return TRUE;
}

bool StartsByProgId(const std::string& version) {
    // The slash belongs to the comparison: "4.4/1" matches, "4.40" and a bare "4.4" do not. A
    // shorter or empty version is simply compared as it is.
    const std::string prefix = version.substr(0, 4);
    return prefix == "4.4/" || prefix == "4.5/";
}
