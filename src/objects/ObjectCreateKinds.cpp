// ObjectCreateKinds.cpp - what the create worker does differently for nodes, circuits
// and type circuits.
#include "objects/ObjectCreateCall.h"

#include "common/ResourceIds.h"

namespace {

// One row per kind lets BuildNewObjectName and CreateVarnelObject run the same steps for all
// three, calling the option getter and create method through the row's member pointers.
constexpr ObjectKind kKinds[] = {
    {1, "node", "VRNICreate: NewNodeName is  '", &CEOOptions::GetGenerateNodeName,
     &ProjectAdmin::CreateNode, IDM_NODE_NOT_CREATED, IDM_NODE_EXISTS},
    {2, "circuit", "VRNICreate: NewCIName is  '", &CEOOptions::GetGenerateCIName,
     &ProjectAdmin::CreateCircuit, IDM_CIRCUIT_NOT_CREATED, IDM_CIRCUIT_EXISTS},
    {3, "type circuit", "VRNICreate: NewCIName is  '", &CEOOptions::GetGenerateTCName,
     &ProjectAdmin::CreateTypeCircuit, IDM_TYPE_CIRCUIT_NOT_CREATED, IDM_TYPE_CIRCUIT_EXISTS},
};

} // namespace

const ObjectKind* FindObjectKind(int nAspTypeNo) {
    for (const ObjectKind& kind : kKinds) {
        if (kind.nAspTypeNo == nAspTypeNo)
            return &kind;
    }
    // Type 0, the project, ends here too, so VRNICreate handles it before reporting a null kind as
    // an error.
    return nullptr;
}
