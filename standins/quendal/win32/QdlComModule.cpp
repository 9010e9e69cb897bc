// QdlComModule.cpp - the Quendal server module's classes on Windows: the chart
// files' class "QDL32.ODB", which the file type .ODB names, so that a chart file's
// moniker binds the tool; and the tool by prog id "QDL32.ODB.<version>" for the
// versions that start by prog id, which the registry lists one by one where the POSIX
// registration file has a pattern: the releases 0 to 9 of 4.4 and of 4.5 ("4.4/0" to
// "4.5/9"), as installations of each of them would have registered.
#include "../../win32/ComModule.h"

#include <string>

EOVRN_SERVER_FACTORY platform::Dispatch* QuendalCreateTool(const char* progId);
EOVRN_SERVER_FACTORY platform::Dispatch* QuendalBindFile(const char* path, const char* item);

namespace standins {

const platform::win32::ServerModule& ServedModule() {
    // {30997CDA-03C5-4E9C-90FA-A752A1D10300}
    static const CLSID kBase = {
        0x30997cda, 0x03c5, 0x4e9c, {0x90, 0xfa, 0xa7, 0x52, 0xa1, 0xd1, 0x03, 0x00}};
    static const platform::win32::ServerModule module = [] {
        platform::win32::ServerModule served;
        served.classes.push_back({ClassIdAt(kBase, 0), "QDL32.ODB", "Quendal chart (stand-in)"});
        unsigned char index = 1;
        for (const char* line : {"4.4/", "4.5/"}) {
            for (char release = '0'; release <= '9'; ++release) {
                const std::string version = line + std::string(1, release);
                served.classes.push_back({ClassIdAt(kBase, index++), "QDL32.ODB." + version,
                                          "Quendal " + version + " (stand-in)"});
            }
        }
        served.make = [](const std::string& progId) { return QuendalCreateTool(progId.c_str()); };
        served.fileType = ".ODB";
        served.bind = [](const std::string& path, const std::string& item) {
            return QuendalBindFile(path.c_str(), item.c_str());
        };
        return served;
    }();
    return module;
}

} // namespace standins
