// QuendalFailure.h - the result codes of the function-chart tool.
//
// ErrorCode is 0 after a method that was done. 7 and 8 are the codes the aspect
// system knows (wrong tool version, project locked by another user); the others
// are the tool's own. A failing operation throws QuendalFailure with its code,
// reason and, where the tool wrote one, the list file.
#pragma once

#include "platform/WinTypes.h"

#include <stdexcept>
#include <string>

namespace quendal {

enum QuendalCode : LONG {
    done = 0,
    wrongVersion = 7,     // the object is of another Quendal version than the tool started
    lockedByOther = 8,    // another user holds the tool's project lock
    noObject = 9,         // the hand-over file or the object ini file names no object
    noChart = 10,         // a chart or type circuit file is missing or cannot be read
    chartNotInForm = 11,  // a chart or type circuit file is not in the chart form
    noElement = 12,       // no instance or symbol context with that handle or name
    noSymbol = 13,        // the instance has no symbol of that name
    badValue = 14,        // a name, value, page break or drop point the chart cannot take
    wrongChart = 15,      // the method does not apply to this kind of chart
    notLocked = 16,       // changing a chart needs the tool's project lock
    changedOnDisk = 17,   // the chart was saved by someone else since it was loaded
    writeFailed = 18,     // a file could not be written
    failedOnRequest = 19, // failed because EOVRN_QUENDAL_FAIL asked, without a code
};

class QuendalFailure : public std::runtime_error {
public:
    QuendalFailure(QuendalCode code, const std::string& reason, std::string listFile = {})
        : std::runtime_error(reason), m_code(code), m_listFile(std::move(listFile)) {}
    QuendalCode Code() const noexcept { return m_code; }
    const std::string& ListFile() const noexcept { return m_listFile; }

private:
    QuendalCode m_code;
    std::string m_listFile;
};

} // namespace quendal
