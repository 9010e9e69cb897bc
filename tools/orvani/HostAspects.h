// HostAspects.h - the host's aspects of the Varnel aspect system: its six types and
// the making of one aspect, which the aspect system must take on.
#pragma once

#include "HostCaller.h"
#include "tarnway/HostDatabase.h"

#include <string>
#include <vector>

// Whether `presentation` names one of Varnel's aspect types ("Circuit", ...).
bool IsVarnelAspectType(const std::string& presentation);
// The presentation of the Varnel aspect type that `given` names as the host matches
// aspect type names: its presentation or its type name, without regard to case, a
// blank and an underscore alike ("circuit", "TYPE_CIRCUIT", "type circuit"). A
// UsageError that lists the six when it names none.
std::string VarnelAspectType(const std::string& given);

// The host's aspect type of the Varnel aspect system presented as `presentation`; 0
// when the host has none (no project registered the types yet).
TwLong AspectTypeId(const tarnway::HostDatabase& db, const std::string& presentation);

inline constexpr const char* kProjectDefaults = "Project TMX Defaults";

// The Project TMX Defaults aspect that project creation put on the project's object;
// 0 when there is none.
TwLong ProjectDefaultsAspect(const tarnway::HostDatabase& db, TwLong projectId);

// The arguments of EOVRNCreate for a new aspect.
std::vector<std::string> CreateArguments(TwLong typeId, TwLong aspectId,
                                         const std::string& description);

struct CreatedAspect {
    TwLong id = 0;
    bool created = false; // else the aspect was removed again
};

// Adds the aspect (its type, object, prefix, relative designation and description)
// and calls EOVRNCreate with the attributes (NAME=VALUE); an aspect the aspect system
// did not take on is removed again.
CreatedAspect AddAspectAndCreate(tarnway::HostDatabase& db, HostCaller& caller, TwLong projectId,
                                 const tarnway::NewAspect& newAspect,
                                 const std::vector<std::string>& attributes);
// The same for the aspect `aspectId` that the host has added already.
CreatedAspect CreateAddedAspect(tarnway::HostDatabase& db, HostCaller& caller, TwLong projectId,
                                TwLong aspectId, const tarnway::NewAspect& newAspect,
                                const std::vector<std::string>& attributes);
