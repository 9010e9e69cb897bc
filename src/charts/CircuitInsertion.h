// CircuitInsertion.h - the insertion of one circuit or DB section into the function
// chart of a node: an instance made from the circuit's symbol context, named after
// its host object, placed at a PC program item, saved, its usage recorded in the map
// and in the host, and its parameters brought up to date.
//
// Locate Circuit and the drop of circuits onto a node chart both insert this way;
// they differ in where the program item comes from and in what a circuit that is
// placed only as a copy (a designation ending in "C", or the control key held during
// a drag) leaves out. The caller connects the mapping object's driver (m_IQDL) to the
// node's chart and takes the tool's lock before the first target, and ends that
// connection once, when its run ends: the insertion never ends it, so every target
// of one run goes over the same live connection.
#pragma once

#include "charts/QdlAutomation.h"
#include "mapping/VRNIMapping.h"

#include <string>

// Who inserts.
enum class InsertionCaller {
    // The program item from the circuit's designation; the circuit's generated code
    // must exist.
    locateCircuit,
    // The program item from the drop location.
    drop,
};

// What stays the same for every target of one run.
struct InsertionSettings {
    InsertionCaller caller = InsertionCaller::locateCircuit;
    std::string project; // a drop: drop descriptor 3
    std::string root;    // a drop: drop descriptor 2
    std::string node;    // the node whose chart is connected; a drop: drop descriptor 4
    // Locate Circuit: the host object the command runs on, for the update's log; a
    // drop logs each target's own customer name instead.
    std::string eoName;
    // The options of the project options file.
    BOOL updateDependentSymbols = TRUE; // "NotUpdateDependentSymbols" is 0
    BOOL updateConnections = TRUE;      // "NotUpdateTCConnections" is 0
    bool absRefDesInstanceName = false; // "AbsRefDesInstanceName" is not 0
    // A drop only.
    std::string dropProgItem; // drop descriptor 1: the program item at the drop location
    bool controlFlag = false; // placed as a copy: unnamed, saved, neither recorded nor updated
    bool shiftFlag = false;   // the items after the first count on from the previous one
};

// What the targets of one run hand on to each other and to the run's summary.
struct InsertionState {
    // Locate Circuit: the targets of kind "CI" so far, also those already inserted.
    int ciCount = 0;
    // A drop: the circuits of this drop that were given a program item so far (n), and
    // the item the last of them got.
    int dropCount = 0;
    std::string lastProgItem;
    // Targets without a circuit aspect (aspect instance id 0). A drop adds its objects
    // that carry no circuit or DB section aspect itself.
    int withoutCircuitAspect = 0;
    // The potential problems Update Parameter counted for the inserted targets.
    int problems = 0;
};

enum class InsertionResult {
    inserted, // placed (and, unless a copy, saved, recorded and updated): go on
    skipped,  // no circuit aspect, or already inserted (Locate Circuit): go on
    failed,   // the user was told (a drop's unknown circuit name quietly): the caller
              // ends its tool connection and returns FALSE
};

// Inserts the circuit or DB section of `aspInstId` over mapping.m_IQDL; `designation`
// is the target's control designation (a drop passes "": its item comes from the drop
// location). The map is looked up as mapping.m_MapList holds it (read it before the
// first target); the map's lock is never left held.
InsertionResult InsertCircuit(CVRNIMapping& mapping, const InsertionSettings& settings,
                              InsertionState& state, LONG aspInstId,
                              const std::string& designation);
