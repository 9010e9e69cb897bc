// DispatchLookup.h - the dispatcher's look-up of an aspect in the mapping records.
#pragma once

#include "mapping/MapParam.h"
#include "platform/WinTypes.h"

#include <memory>
#include <optional>
#include <string>

class MapFileContent;
class MapIndex;

// The working values of one dispatched call: W, the record the call works with (the
// new record of a create or copy), T, tn, D and the found record.
struct DispatchLookup {
    enum class Outcome {
        found,           // the instance record was met
        instanceMissing, // the aspect type is known, the instance is not
        typeMissing,     // no record of the aspect type
        tooManyDefaults  // a third record of a Project TMX Defaults type
    };

    DispatchLookup(LONG aspTypeId, LONG aspInstId);

    // Walks the records from the head, stopping at the instance record (or, for a
    // copy, at the source's record `srcInstId`).
    Outcome Walk(const CMapList& records, LONG srcInstId);
    // The same walk over the records of a map's content, where they stand; it finds no
    // position in a list (itFound).
    Outcome Walk(const MapFileContent& content, LONG srcInstId);
    // The same values as Walk over the records `index` was built from, without walking
    // them; over a map's content it finds no position in a list (itFound) either.
    Outcome Look(const MapIndex& index, LONG srcInstId);

    std::unique_ptr<CMapParam> W;
    std::string strAspTypeName;       // T: the name of the aspect type's record
    LONG lTypeNo = 0;                 // tn: the type number of the aspect type
    bool bDefaultsExist = false;      // D: a Project TMX Defaults instance is mapped
    CMapList::const_iterator itFound; // the instance record, when found

private:
    // What the walk has met so far.
    struct Walked {
        int count = 0;           // records of the aspect type
        bool placedHere = false; // the record met last is the placement W takes
    };
    // One record met by the walk, by its numbers; `nameOf()` gives its name where it
    // is used. The outcome when the walk stops at it.
    template <typename NameOf>
    std::optional<Outcome> Meet(const MapRecordView& numbers, NameOf nameOf, LONG srcInstId,
                                Walked& walked);
    Outcome End(const Walked& walked) const;
    void TakePlacement(const MapRecordView* placed);
};
