// NameGeneration.cpp - Varnel object names from host names, and their numbering.
#include "objects/NameGeneration.h"

#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"

#include <string_view>

namespace {

// The characters besides the blank that a Varnel name must not hold, as
// Windows-1252 bytes: the section sign, micro sign, degree sign and acute accent
// are single bytes above 0x7F.
constexpr std::string_view kReplacedCharacters = "-+;,:.!\xA7"
                                                 "$%&/()=?\\*#^\xB5\xB0[]{}\"\xB4"
                                                 "`'<>|~";
static_assert(kReplacedCharacters.size() == 34);

// Each kind's counter in section "EOGenerateName" of the project options file.
struct Counter {
    int nAspTypeNo;
    WORD (CEOOptions::*read)() const;
    BOOL (CEOOptions::*write)(const char*) const;
};

constexpr Counter kCounters[] = {
    {1, &CEOOptions::GetLastNodeNumber, &CEOOptions::SetLastNodeNumber},
    {2, &CEOOptions::GetLastCINumber, &CEOOptions::SetLastCINumber},
    {3, &CEOOptions::GetLastTCNumber, &CEOOptions::SetLastTCNumber},
};

const Counter* FindCounter(int nAspTypeNo) {
    for (const Counter& counter : kCounters) {
        if (counter.nAspTypeNo == nAspTypeNo)
            return &counter;
    }
    return nullptr;
}

} // namespace

std::string CreateNameWithoutBlanks(const std::string& name) {
    TraceMessage(("CreateNameWithoutBlanks: \nInName: " + name).c_str());
    const std::size_t first = name.find_first_not_of(' ');
    std::string result = first == std::string::npos ? std::string() : name.substr(first);
    for (char& c : result) {
        if (c == ' ' || kReplacedCharacters.find(c) != std::string_view::npos)
            c = '_';
    }
    return result;
}

std::string MakeNewName(const std::string& base, int numberLength, const std::string& numberText) {
    const auto maxLength = static_cast<int>(kMaxVarnelNameLength);
    const auto keep =
        static_cast<std::size_t>(numberLength < maxLength ? maxLength - numberLength : 0);
    const std::string result = base.substr(0, keep) + numberText;
    TraceMessage(("MakeNewName: \nNewName: " + result).c_str());
    return result;
}

std::string CVRNIMapping::CreateNewName(const std::string& strEOName,
                                        const std::string& strAspInstDescr, int nAspTypeNo,
                                        const CEOOptions& options) {
    TraceMessage(("CreateNewName: \nEOName: " + strEOName + "\nAspInstDescr : " + strAspInstDescr +
                  "\nAsp.Type No : " + std::to_string(nAspTypeNo))
                     .c_str());
    const UINT nameFromDescription = options.GetNameFromAspectDescription();
    const Counter* counter = FindCounter(nAspTypeNo);
    if (!counter) {
        GErrorMessage(IDM_NOT_NODE_CIRCUIT_OR_TYPE_CIRCUIT, MB_OK);
        return {};
    }
    // 1 to 65536: the counter holds 16 bits, the next number may need 17.
    const unsigned long number = static_cast<unsigned long>((options.*counter->read)()) + 1;
    const std::string numberText = std::to_string(number);
    const auto numberLength = static_cast<int>(numberText.size());

    // The base counts as it stands: blanks and special characters are replaced later.
    const std::string& base = nameFromDescription != 0 ? strAspInstDescr : strEOName;
    const std::string name = base.size() + numberText.size() > kMaxVarnelNameLength
                                 ? MakeNewName(base, numberLength, numberText)
                                 : base + numberText;
    m_strNewNumber = numberText;
    return name;
}

BOOL CVRNIMapping::WriteNewNumber(int nAspTypeNo, const CEOOptions& options) const {
    const Counter* counter = FindCounter(nAspTypeNo);
    return counter ? (options.*counter->write)(m_strNewNumber.c_str()) : FALSE;
}
