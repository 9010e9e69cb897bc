// NodeAttributes.h - the attribute values of an object that the host creates an
// aspect for: the export fills them from the host's parameter list, the create
// worker makes (or imports, or re-imports) the Varnel object from them.
//
// All 28 are empty for an interactive creation. The names are the host parameter
// names, in the order the export reads them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

inline constexpr std::size_t kNodeAttributeCount = 28;

// Positions in NodeAttributes::m_values and kNodeAttributeNames.
enum NodeAttribute : std::size_t {
    ATTR_NAME = 0,
    ATTR_NET_NODE = 1,
    ATTR_BUS_STATION = 2,
    ATTR_RNET_RNODE = 3,
    ATTR_POSITION = 4,
    ATTR_QDL_VERSION = 5,
    ATTR_NODE_TYPE = 6,
    ATTR_COMMENT = 7,
    ATTR_OPTION1 = 8, // Option1 … Option15 follow one another
    ATTR_OPTION15 = 22,
    ATTR_DATA4 = 23,
    ATTR_DATA5 = 24,
    ATTR_NODE_NAME = 25,
    ATTR_PC_PROG_ITEM = 26,
    ATTR_INSTANCE_NAME = 27,
};

inline constexpr std::array<const char*, kNodeAttributeCount> kNodeAttributeNames = {
    "Name",      "NetNode",   "BusStation", "RNetRNode", "Position",  "QDLVersion",
    "NodeType",  "Comment",   "Option1",    "Option2",   "Option3",   "Option4",
    "Option5",   "Option6",   "Option7",    "Option8",   "Option9",   "Option10",
    "Option11",  "Option12",  "Option13",   "Option14",  "Option15",  "Data4",
    "Data5",     "NodeName",  "PCProgItem", "InstanceName",
};

struct NodeAttributes {
    std::array<std::string, kNodeAttributeCount> m_values;

    std::string& operator[](NodeAttribute a) { return m_values[a]; }
    const std::string& operator[](NodeAttribute a) const { return m_values[a]; }
};

// "Data5" carries this when the object comes back from an export of the project.
inline constexpr const char* kReimportMark = "EXPORT";
