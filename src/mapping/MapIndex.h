// MapIndex.h - an index of one unchanged list of mapping records, or of the records
// of a map's content where they stand, so that a look-up on a large map does not walk
// it: the records by position, chains of the records that share an aspect instance id
// or a name, the first and last record of each aspect type, and what a walk from the
// head would have met of its aspect type by each position. Building it costs no
// allocation per record, and over the content no record is made at all.
//
// The index holds positions (and, over a list, its iterators) of the records it was
// built from; it answers for them only as long as they do not change. Every answer is
// the one a walk from the head would give: chains run in list order, so their first
// record is the first match.
#pragma once

#include "mapping/MapFileContent.h"
#include "mapping/MapParam.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The first position of each distinct key, and the positions that follow with the
// same key, in list order. Open addressing over the positions.
class MapKeyChains {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // `hashAt(i)` hashes the key of position i; `sameKey(i, j)` compares two keys.
    template <typename Hash, typename Same>
    void Build(std::uint32_t count, Hash hashAt, Same sameKey);
    // The first position whose key has `hash` and satisfies `isKey`, or kNone.
    template <typename IsKey> std::uint32_t First(std::uint64_t hash, IsKey isKey) const;
    std::uint32_t Next(std::uint32_t position) const { return m_next[position]; }
    bool Built() const { return !m_slots.empty(); }

private:
    struct Slot {
        std::uint32_t tag = 0;       // the high half of the key's hash
        std::uint32_t first = kNone; // the chain's first position
    };
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_next; // the next position of the same key, or kNone
};

class MapIndex {
public:
    static constexpr std::uint32_t kNone = MapKeyChains::kNone;

    explicit MapIndex(const CMapList& records);
    // Over the records of `content`, which must outlive the index; it has no list
    // positions (At).
    explicit MapIndex(const MapFileContent& content);
    // It holds a view of its own numbers, which a copy would not own.
    MapIndex(const MapIndex&) = delete;
    MapIndex& operator=(const MapIndex&) = delete;

    // The content the index was built over; nothing for an index of a list.
    const MapFileContent* Content() const { return m_content; }

    std::uint32_t Size() const { return static_cast<std::uint32_t>(m_numbers.size()); }
    MapRecordView Record(std::uint32_t position) const;
    // The record's three numbers, kept beside each other so that the index is made
    // and searched without visiting the records themselves.
    using Numbers = MapFileContent::Numbers;
    const Numbers& NumbersOf(std::uint32_t position) const { return m_numbers[position]; }
    // The record's place in the list; only for an index of a list.
    CMapList::const_iterator At(std::uint32_t position) const { return m_records[position]; }

    // The first record of the instance id or of the aspect type id, then the next one
    // of the same id; kNone at the end.
    std::uint32_t FirstOfInstance(std::int32_t instId) const;
    std::uint32_t NextOfInstance(std::uint32_t position) const {
        return m_byInstance.Next(position);
    }
    // The first and the last record of the aspect type id, or kNone.
    std::uint32_t FirstOfType(std::int32_t typeId) const;
    std::uint32_t LastOfType(std::int32_t typeId) const;
    // The first record whose name is `name` without regard to case, then the next one.
    // The names' chains are made at the first call.
    std::uint32_t FirstOfName(const std::string& name) const;
    std::uint32_t NextOfName(std::uint32_t position) const { return m_byName.Next(position); }

    // What a walk from the head meets of the aspect type of the record at `position`,
    // up to and including it.
    struct TypeSoFar {
        std::uint32_t count = 0;            // records of the type
        std::uint32_t previous = kNone;     // the record of the type before this one
        std::uint32_t lastInstance = kNone; // the last instance record (type number >= 0)
        std::uint32_t lastTypeName = kNone; // the last record with instance id 0
    };
    const TypeSoFar& SoFar(std::uint32_t position) const { return m_soFar[position]; }
    // The first record of the type whose type number is 0 and that is the third or a
    // later record of its type, or kNone.
    std::uint32_t FirstExcessDefaults(std::int32_t typeId) const;
    // The first Project TMX Defaults instance record, or kNone.
    std::uint32_t FirstDefaultsInstance() const { return m_firstDefaultsInstance; }

private:
    struct TypeTotals {
        std::uint32_t first = kNone;
        std::uint32_t last = kNone;
        std::uint32_t firstExcessDefaults = kNone;
    };
    const TypeTotals* Totals(std::int32_t typeId) const;
    void Build(); // all but the names, from m_numbers
    void BuildNames() const;

    const MapFileContent* m_content = nullptr;
    std::vector<CMapList::const_iterator> m_records; // an index of a list only
    std::vector<Numbers> m_listNumbers;              // an index of a list only
    std::span<const Numbers> m_numbers;              // the list's, or those the content took
    std::vector<TypeSoFar> m_soFar;
    std::unordered_map<std::int32_t, TypeTotals> m_types; // a project has a handful
    MapKeyChains m_byInstance;
    mutable std::vector<std::string_view> m_names; // made with the names' chains
    mutable MapKeyChains m_byName;
    std::uint32_t m_firstDefaultsInstance = kNone;
};
