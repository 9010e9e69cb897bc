// NewObjectName.h - the Varnel name of a node, circuit or type circuit that a create
// or a copy is about to make.
#pragma once

#include "common/EOOptions.h"
#include "objects/ObjectCreateCall.h"

#include <string>

class CVRNIMapping;

struct NewObjectName {
    std::string name;
    // The name carries a number from the kind's counter (left in m_strNewNumber),
    // which is written back once the object exists.
    bool generated = false;
};

// The kind's Generate option on: a numbered name (CreateNewName, traced with
// `generatedTrace` when there is one); otherwise the aspect's description when
// "NameFromAspectDescription" is on, else the EO name. Then without blanks and
// special characters, traced, and cut to 8 characters.
NewObjectName BuildNewObjectName(CVRNIMapping& mapping, const ObjectKind& kind,
                                 const std::string& eoName, const std::string& aspDesc,
                                 const CEOOptions& options, const char* generatedTrace);
