// NewObjectName.cpp - the name of a new Varnel object, as create and copy build it.
#include "objects/NewObjectName.h"

#include "common/Log.h"
#include "mapping/VRNIMapping.h"
#include "objects/NameGeneration.h"

// Picks the source text for a new name and reduces it to a Varnel name, without asking whether
// that name is free; CreateVarnelObject checks this once the object exists. The generated flag
// tells it to call WriteNewNumber afterwards.
NewObjectName BuildNewObjectName(CVRNIMapping& mapping, const ObjectKind& kind,
                                 const std::string& eoName, const std::string& aspDesc,
                                 const CEOOptions& options, const char* generatedTrace) {
    NewObjectName result;
    result.generated = (options.*kind.generateOption)() != 0;
    if (result.generated) {
        result.name = mapping.CreateNewName(eoName, aspDesc, kind.nAspTypeNo, options);
        if (generatedTrace != nullptr)
            TraceMessage((generatedTrace + result.name + "' ").c_str());
    } else {
        result.name = options.GetNameFromAspectDescription() != 0 ? aspDesc : eoName;
    }
    result.name = CreateNameWithoutBlanks(result.name);
    TraceMessage(("VRNICreate: NameWithoutBlanks is  '" + result.name + "' ").c_str());
    // Cutting last keeps dropped leading blanks from using up places: "  Pump Station" becomes
    // "Pump_Station", then "Pump_Sta".
    if (result.name.size() > kMaxVarnelNameLength)
        result.name.resize(kMaxVarnelNameLength);
    return result;
}
