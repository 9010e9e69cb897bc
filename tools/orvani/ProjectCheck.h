// ProjectCheck.h - whether a project's mapping file, its node charts, its Varnel tree,
// the host's aspects and the map's lock agree, and the mending of what does not.
//
// What the check looks at, each read with the library's own forms: the map
// (eovrn_map_form), the node charts (the chart documents of qdlchart), the Varnel tree
// (the object files named by ProjectFiles.h), the lock file (LockFileForm.h) and the
// temporary files beside the map (MapSharing.h). It is a library of its own, so that
// tests and a command fuzzer call it in-process; `orvani project check` prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace projectcheck {

enum class Disagreement {
    instanceWithoutRecord, // a named circuit or DB instance in a node chart no record places
    recordWithoutInstance, // a record placing a circuit or DB element its node chart lacks
    recordWithoutObject,   // an instance record whose node or circuit file is gone
    objectWithoutRecord,   // a node, circuit or type circuit of the tree no record names
    recordWithoutAspect,   // an instance record whose host aspect is gone
    staleLock,             // a lock file whose holder, a process of this computer, has ended
    staleTemporary,        // a temporary file a killed writer of the map left
};
// "instance without record", …: the words the listing uses.
const char* DisagreementWords(Disagreement kind);

struct Finding {
    Disagreement kind;
    std::string what;   // what disagrees
    std::string repair; // what a repair does, or why it leaves it
    bool repairable = false;
    std::string node; // the node whose chart holds the instance (instance without record)
    std::int32_t aspect = 0; // the record's aspect instance id (record without instance)
};

struct Project {
    std::string root; // the project root R
    std::string name; // the project P
    // The host's aspect instance ids of the project's aspects; nothing: not compared.
    std::optional<std::set<std::int32_t>> hostAspects;
};

// The project's nodes: the folders below its nodes folder that hold a node's file.
std::vector<std::string> ProjectNodes(const Project& project);

// Every disagreement, in a fixed order: lock, temporary files, charts, records, tree.
std::vector<Finding> Check(const Project& project);

struct RepairOutcome {
    std::string refused;           // not begun, and why; empty when it ran
    std::vector<std::string> done; // what was mended
    std::vector<std::string> held; // what was left alone because another holds it
    std::vector<Finding> left;     // what a check finds afterwards
    // The aspects whose records were marked not inserted: the host's usage text of
    // each is the caller's to set ("Not Inserted").
    std::vector<std::int32_t> unplacedAspects;
};
// Mends what can be mended without losing data, holding the map's lock file and its
// exclusive sharing lock throughout: a stale lock is taken over, temporary files of
// killed writers are removed, chart instances no record knows leave their chart (under
// the chart tool's project lock, which a user of the tool may hold: then they stay),
// records of instances their chart lacks are marked not inserted. Objects, records and
// aspects without their counterpart are data: they are listed, never removed.
RepairOutcome Repair(const Project& project);

} // namespace projectcheck
