// HostAspects.cpp - Varnel's aspect types in the host and the making of an aspect.
#include "HostAspects.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kAspectSystem = "EOVRN";
// The spelling must equal the host's presentation exactly, as AspectTypeId compares without
// folding case. The order is the one in which the usage error lists the types.
constexpr const char* kAspectTypes[] = {"Project TMX Defaults",
                                        "Node Control Software",
                                        "Circuit",
                                        "Type Circuit",
                                        "DBSection",
                                        "DBElement"};

// The form in which the host compares aspect type names.
std::string TypeNameKey(const std::string& name) {
    // "type_circuit", "Type Circuit" and "TYPE CIRCUIT" all become "TYPE CIRCUIT". The key serves
    // only for comparing and is not shown or stored.
    std::string key = platform::AsciiUpperCase(name);
    std::replace(key.begin(), key.end(), '_', ' ');
    return key;
}

} // namespace

std::string VarnelAspectType(const std::string& given) {
    std::string names;
    for (const char* type : kAspectTypes) {
        if (TypeNameKey(type) == TypeNameKey(given)) {
            return type;
        }
        // The list for the error text grows while the search runs, so it holds all the types only
        // once none has matched.
        names += std::string(names.empty() ? "" : ", ") + "\"" + type + "\"";
    }
    throw UsageError("\"" + given +
                     "\" is not an aspect type of Varnel; its aspect types: " + names);
}

// The match is exact, unlike in VarnelAspectType: "Circuit" passes, "circuit" does not.
bool IsVarnelAspectType(const std::string& presentation) {
    return std::find(std::begin(kAspectTypes), std::end(kAspectTypes), presentation) !=
           std::end(kAspectTypes);
}

// Both the system and the presentation must match, so a type of the same name in another aspect
// system is passed over.
TwLong AspectTypeId(const tarnway::HostDatabase& db, const std::string& presentation) {
    for (const auto& type : db.AspectTypes()) {
        if (type.system == kAspectSystem && type.presentation == presentation) {
            return type.id;
        }
    }
    return 0;
}

TwLong ProjectDefaultsAspect(const tarnway::HostDatabase& db, TwLong projectId) {
    const TwLong typeId = AspectTypeId(db, kProjectDefaults);
    for (const auto& aspect : db.Aspects(projectId)) {
        if (aspect.typeId == typeId) {
            return aspect.id;
        }
    }
    return 0;
}

std::vector<std::string> CreateArguments(TwLong typeId, TwLong aspectId,
                                         const std::string& description) {
    return {"ASPTYPEID:=" + std::to_string(typeId), "ASPINSTID:=" + std::to_string(aspectId),
            "ASPINSTDESC=" + description};
}

CreatedAspect AddAspectAndCreate(tarnway::HostDatabase& db, HostCaller& caller, TwLong projectId,
                                 const tarnway::NewAspect& newAspect,
                                 const std::vector<std::string>& attributes) {
    // The aspect is added first because EOVRNCreate needs its id as ASPINSTID.
    return CreateAddedAspect(db, caller, projectId, db.AddAspect(newAspect), newAspect, attributes);
}

CreatedAspect CreateAddedAspect(tarnway::HostDatabase& db, HostCaller& caller, TwLong projectId,
                                TwLong aspectId, const tarnway::NewAspect& newAspect,
                                const std::vector<std::string>& attributes) {
    // The three fixed arguments come first and the caller's attributes follow in their given
    // order.
    auto arguments = CreateArguments(newAspect.typeId, aspectId, newAspect.description);
    arguments.insert(arguments.end(), attributes.begin(), attributes.end());
    if (caller.Call("EOVRNCREATE", arguments)) {
        return {aspectId, true};
    }
    // The aspect system did not take the aspect on: the host does not keep it.
    for (const auto& aspect : db.Aspects(projectId)) {
        // The aspect is removed only if the project still lists it after the failed call. The id
        // is returned either way, so the caller can name the aspect in its message.
        if (aspect.id == aspectId) {
            db.RemoveAspect(aspectId);
        }
    }
    return {aspectId, false};
}
