// ObjectCreateDataFiles.h - the data files an imported object brings along, and the check
// that names from outside stay inside the project folder.
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

struct DataFileCopy {
    std::string strFrom;
    std::string strTo;
};

// The copies that bring the data files of object `strName` of type `nAspTypeNo`
// from `strDataFolder` into the project folder `strProjectFolder` (R\P): for a node
// every "*.AAX" and "*.TIX" into its pcdata, every "*.BAX", "*.TBX" and "*.CFX"
// into its DBDATA, in this order; for a circuit or type circuit its .CIS or .TCS
// file when there is one. No data folder: nothing to copy. FALSE, after a message,
// when the data folder does not exist or a file's name would leave its target.
BOOL ListDataFileCopies(int nAspTypeNo, const std::string& strDataFolder,
                        const std::string& strName, const std::string& strProjectFolder,
                        std::vector<DataFileCopy>& copies);

// Copies each file over what is there; a copy that fails is passed over, as the
// object itself is made already.
void CopyDataFiles(const std::vector<DataFileCopy>& copies);
