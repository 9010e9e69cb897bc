// ProjectCreateTables.h - what project creation registers with the host: the six
// aspect types of the library and the command/view pairs of each, in the order the
// host is told them. Names and menu texts are string resource ids.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <cstddef>
#include <vector>

namespace projectcreate {

// The aspect types in the order they are registered.
enum AspectTypeIndex : std::size_t {
    kProjectTmxDefaults,
    kNodeControlSoftware,
    kCircuit,
    kTypeCircuit,
    kDBElement,
    kDBSection,
    kAspectTypeCount
};

struct AspectTypeEntry {
    UINT typeName;         // sent as "ASPTYPENAME"
    UINT description;      // sent as description, presentation and default instance name
    LONG typeNo;           // the Varnel kind behind the aspect
    UINT recordName;       // name of the type's record in the mapping file
    const char* traceText; // followed by the id the host gave the type
};

extern const std::array<AspectTypeEntry, kAspectTypeCount> kAspectTypes;

// A new project's map lists the type records in this order: DBSection before
// DBElement, the other way round from the registration.
extern const std::array<AspectTypeIndex, kAspectTypeCount> kNewMapRecordOrder;

// A name the host sends back in its calls and the menu text it shows for it.
struct NamedEntry {
    UINT name;
    UINT text;
};

struct CommandViewEntry {
    AspectTypeIndex aspectType;
    NamedEntry command;
    NamedEntry view;
};

// Every registration, in the order it is made.
const std::vector<CommandViewEntry>& CommandViewRegistrations();

} // namespace projectcreate
