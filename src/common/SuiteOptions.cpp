// SuiteOptions.cpp - the switches of the suite's vrn.ini.
#include "common/SuiteOptions.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"
#include "platform/Profile.h"

// Reads integer switches from an ini file in the environment directory, working out the path on
// each call. The overload taking a resource id loads the key's text and passes it to this one.
UINT ReadSuiteSwitch(const char* key, int defaultValue) {
    std::string fileName;
    std::string section;
    const std::string path = GetEnvDirectory() + "\\" + GLoadString(IDS_VRN_INI, fileName);
    return GetPrivateProfileIntA(GLoadString(IDS_VRN_MESSAGE_SECTION, &section), key, defaultValue,
                                 path.c_str());
}

UINT ReadSuiteSwitch(UINT keyId, int defaultValue) {
    std::string key;
    return ReadSuiteSwitch(GLoadString(keyId, &key), defaultValue);
}
