// DispatchLookup.cpp - finding an aspect's type and instance records.
#include "mapping/DispatchLookup.h"

#include "mapping/MapFileContent.h"
#include "mapping/MapIndex.h"
#include "mapping/MappingCall.h"

#include <algorithm>
#include <span>

DispatchLookup::DispatchLookup(LONG aspTypeId, LONG aspInstId) : W(std::make_unique<CMapParam>()) {
    W->m_lAspTypeId = aspTypeId;
    W->m_lAspInstId = aspInstId;
}

// W takes the placement of the last instance record of the aspect type met on the
// way; it is copied once, where the look-up stops, not at every record passed.
void DispatchLookup::TakePlacement(const MapRecordView* placed) {
    if (placed) {
        W->m_strName = placed->m_strName;
        W->m_strNodeName = placed->m_strNodeName;
        W->m_strPCProgItem = placed->m_strPCProgItem;
        W->m_strInstanceName = placed->m_strInstanceName;
    }
}

template <typename NameOf>
std::optional<DispatchLookup::Outcome>
DispatchLookup::Meet(const MapRecordView& record, NameOf nameOf, LONG srcInstId, Walked& walked) {
    walked.placedHere = false;
    if (record.m_lAspInstId == 0 && record.m_lAspTypeId == W->m_lAspTypeId) {
        strAspTypeName = nameOf();
    }
    if (record.m_lAspTypeNo == TYPE_PROJECT_DEFAULTS && record.m_lAspInstId > 0) {
        bDefaultsExist = true;
    }
    if (record.m_lAspTypeId != W->m_lAspTypeId) {
        return std::nullopt;
    }
    ++walked.count;
    lTypeNo = record.m_lAspTypeNo;
    if (lTypeNo == TYPE_PROJECT_DEFAULTS && walked.count > 2) {
        return Outcome::tooManyDefaults;
    }
    W->m_lAspTypeNo = lTypeNo;
    if (lTypeNo < 0) {
        return std::nullopt;
    }
    walked.placedHere = record.m_lAspInstId > 0;
    if (record.m_lAspInstId == W->m_lAspInstId ||
        (srcInstId != 0 && record.m_lAspInstId == srcInstId)) {
        return Outcome::found;
    }
    return std::nullopt;
}

DispatchLookup::Outcome DispatchLookup::End(const Walked& walked) const {
    return walked.count == 0 ? Outcome::typeMissing : Outcome::instanceMissing;
}

DispatchLookup::Outcome DispatchLookup::Walk(const CMapList& records, LONG srcInstId) {
    Walked walked;
    std::optional<Outcome> outcome;
    const CMapParam* placed = nullptr;
    for (auto it = records.begin(); it != records.end() && !outcome; ++it) {
        const CMapParam& record = **it;
        outcome = Meet(
            MapRecordView(record), [&]() -> const std::string& { return record.m_strName; },
            srcInstId, walked);
        if (walked.placedHere) {
            placed = &record;
        }
        if (outcome == Outcome::found) {
            itFound = it;
        }
    }
    const std::optional<MapRecordView> placement =
        placed ? std::optional(MapRecordView(*placed)) : std::nullopt;
    TakePlacement(placement ? &*placement : nullptr);
    return outcome.value_or(End(walked));
}

// Reads the strings of the few records whose strings are used: the aspect type's
// records and, once, the placement taken.
DispatchLookup::Outcome DispatchLookup::Walk(const MapFileContent& content, LONG srcInstId) {
    Walked walked;
    std::optional<Outcome> outcome;
    std::optional<std::size_t> placed;
    MapRecordView record; // its numbers
    // Taken once: the stores of the walk could otherwise be the content's for all the
    // compiler knows, and every record would read the numbers' place again.
    const std::span<const MapFileContent::Numbers> all = content.AllNumbers();
    for (std::size_t at = 0; at < all.size() && !outcome; ++at) {
        const MapFileContent::Numbers& numbers = all[at];
        record.m_lAspTypeId = numbers.typeId;
        record.m_lAspTypeNo = numbers.typeNo;
        record.m_lAspInstId = numbers.instId;
        outcome = Meet(
            record, [&] { return content.RecordAt(at).m_strName; }, srcInstId, walked);
        if (walked.placedHere) {
            placed = at;
        }
    }
    const std::optional<MapRecordView> placement =
        placed ? std::optional(content.RecordAt(*placed)) : std::nullopt;
    TakePlacement(placement ? &*placement : nullptr);
    return outcome.value_or(End(walked));
}

namespace {

// The first record of the aspect type with the instance id where a walk would stop
// for it: one whose type number is not negative.
std::uint32_t FirstStop(const MapIndex& index, LONG typeId, LONG instId) {
    for (std::uint32_t at = index.FirstOfInstance(instId); at != MapIndex::kNone;
         at = index.NextOfInstance(at)) {
        const MapIndex::Numbers& record = index.NumbersOf(at);
        if (record.typeId == typeId && record.typeNo >= 0) {
            return at;
        }
    }
    return MapIndex::kNone;
}

} // namespace

// Where the walk would end: at the third Project TMX Defaults record of the type, at
// the instance (or source) record, or after the last record of the type. What it
// would have met on the way comes from the index's values up to that record.
DispatchLookup::Outcome DispatchLookup::Look(const MapIndex& index, LONG srcInstId) {
    const LONG typeId = W->m_lAspTypeId;
    const std::uint32_t lastOfType = index.LastOfType(typeId);
    std::uint32_t stopAt = FirstStop(index, typeId, W->m_lAspInstId);
    if (srcInstId != 0) {
        stopAt = std::min(stopAt, FirstStop(index, typeId, srcInstId));
    }
    const std::uint32_t excess = index.FirstExcessDefaults(typeId);
    Outcome outcome = Outcome::instanceMissing;
    std::uint32_t end = lastOfType;
    if (lastOfType == MapIndex::kNone) {
        outcome = Outcome::typeMissing;
    } else if (excess != MapIndex::kNone && excess <= stopAt) {
        outcome = Outcome::tooManyDefaults;
        end = excess;
    } else if (stopAt != MapIndex::kNone) {
        outcome = Outcome::found;
        end = stopAt;
        if (!index.Content()) {
            itFound = index.At(stopAt);
        }
    }
    // D is looked for in every record met; a walk that does not stop meets them all.
    const std::uint32_t walkedTo =
        outcome == Outcome::instanceMissing || outcome == Outcome::typeMissing ? index.Size()
                                                                               : end + 1;
    bDefaultsExist = index.FirstDefaultsInstance() < walkedTo;
    if (outcome == Outcome::typeMissing) {
        return outcome;
    }
    const MapIndex::TypeSoFar& soFar = index.SoFar(end);
    if (soFar.lastTypeName != MapIndex::kNone) {
        strAspTypeName = index.Record(soFar.lastTypeName).m_strName;
    }
    lTypeNo = index.NumbersOf(end).typeNo;
    // The walk leaves at the excess record before it takes its type number or its
    // placement into W.
    const std::uint32_t taken = outcome == Outcome::tooManyDefaults ? soFar.previous : end;
    if (taken != MapIndex::kNone) {
        W->m_lAspTypeNo = index.NumbersOf(taken).typeNo;
        const std::uint32_t placed = index.SoFar(taken).lastInstance;
        const std::optional<MapRecordView> record =
            placed == MapIndex::kNone ? std::nullopt : std::optional(index.Record(placed));
        TakePlacement(record ? &*record : nullptr);
    }
    return outcome;
}
