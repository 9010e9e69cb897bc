// CallerKind.h - who asks for Update Parameter of one circuit in its node's chart
// (UpdateParOneNFC), by the numbers the commands pass: whether the call makes its own
// node connection, and what becomes of that connection after it.
#pragma once

enum class CallerKind : int {
    // Locate Circuit and drag and drop: they work in the node connection they hold.
    inCallersConnection = 0,
    // One aspect: connects itself, and says so when the circuit is in no node.
    oneAspect = 1,
    // Update Parameter on a node, for each of its circuits: connects itself.
    nodeCircuits = 5,
    // Update Parameter on a circuit in its node's chart: connects itself, and says so
    // when the circuit is in no node.
    circuitInNode = 6,
    // As the second caller kind only: the caller keeps the connection after the call.
    keepsConnection = 7,
};
