// MapParam.h - one record of a project's mapping file.
#pragma once

#include <cstdint>
#include <string>

// A host aspect and the Varnel object behind it; also the version record and the
// aspect-type records of a project.
class CMapParam {
public:
    std::int32_t m_lAspTypeId = 0; // host aspect type id; kVersionTypeId in the version record
    std::int32_t m_lAspTypeNo = 0; // Varnel type number; negative numbers are ignored by look-ups
    std::int32_t m_lAspInstId = 0; // host aspect instance id; 0 for version and type records
    std::string m_strName;         // object name, aspect-type name, or the Varnel version
    std::string m_strNodeName;     // for circuits: the node it is inserted in, "0" when none
    std::string m_strPCProgItem;   // for circuits: the program item in the node, "0" when none
    std::string m_strInstanceName; // for circuits: the instance name in the node, "0" when none

    static constexpr std::int32_t kVersionTypeId = 1111111111;
    static constexpr std::int32_t kVersionTypeNo = 111;
};
