// MapIndex.cpp - building the index of a record list in one pass, and its answers.
#include "mapping/MapIndex.h"

#include "mapping/MapFileContent.h"
#include "mapping/MappingCall.h"
#include "platform/AsciiText.h"

#include <bit>

namespace {

// Spreads the bits of an id over the whole hash (splitmix64's finaliser).
std::uint64_t HashId(std::int32_t id) {
    // The cast goes through 32 unsigned bits, so id -1 enters as 0xFFFFFFFF and not sign-extended.
    // The added constant keeps id 0 from hashing to 0, which the steps below would otherwise leave
    // unchanged.
    std::uint64_t x = static_cast<std::uint32_t>(id) + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// FNV-1a over the name in lower case, as names compare without regard to case.
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(platform::AsciiLower(c))) * 0x100000001B3ull;
    }
    return hash;
}

} // namespace

// Walks the positions from the last to the first, so that each chain, built by
// putting a position in front of it, runs in list order.
template <typename Hash, typename Same>
void MapKeyChains::Build(std::uint32_t count, Hash hashAt, Same sameKey) {
    // At least twice as many slots as positions, so an empty slot always remains to end a probe,
    // and a power of two, so that the mask can replace a division. Three records give 2 * 3 + 2 =
    // 8 slots, none gives 2. The size_t factor keeps the doubling out of 32-bit arithmetic.
    const std::size_t capacity = std::bit_ceil(std::size_t{2} * count + 2);
    const std::size_t mask = capacity - 1;
    m_slots.assign(capacity, Slot{});
    m_next.assign(count, kNone);
    for (std::uint32_t position = count; position-- > 0;) {
        const std::uint64_t hash = hashAt(position);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = m_slots[at];
            if (slot.first == kNone) {
                slot = {tag, position};
                break;
            }
            // The low bits of the hash chose the slot, so the high half still tells most colliding
            // keys apart without comparing them; equal tags prove nothing until sameKey agrees.
            if (slot.tag == tag && sameKey(slot.first, position)) {
                // With one key at positions 2 and 5, the walk stores 5 first; then 2 takes 5 as
                // its next and becomes the slot's first.
                m_next[position] = slot.first;
                slot.first = position;
                break;
            }
        }
    }
}

template <typename IsKey> std::uint32_t MapKeyChains::First(std::uint64_t hash, IsKey isKey) const {
    // Before Build there are no slots, and size() - 1 would wrap round to a mask of all ones.
    if (m_slots.empty()) {
        return kNone;
    }
    const std::size_t mask = m_slots.size() - 1;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        // An empty slot ends the search, and its first is kNone, so one return serves both the hit
        // and the miss.
        if (slot.first == kNone || (slot.tag == tag && isKey(slot.first))) {
            return slot.first;
        }
    }
}

MapIndex::MapIndex(const CMapList& records) {
    m_records.reserve(records.size());
    m_listNumbers.reserve(records.size());
    for (auto it = records.begin(); it != records.end(); ++it) {
        m_records.push_back(it);
        m_listNumbers.push_back({(*it)->m_lAspTypeId, (*it)->m_lAspTypeNo, (*it)->m_lAspInstId});
    }
    // The span is set once the vector is complete, since growth could move the numbers it looks
    // at.
    m_numbers = m_listNumbers;
    Build();
}

MapIndex::MapIndex(const MapFileContent& content)
    : m_content(&content), m_numbers(content.AllNumbers()) {
    Build();
}

MapRecordView MapIndex::Record(std::uint32_t position) const {
    return m_content ? m_content->RecordAt(position) : MapRecordView(**m_records[position]);
}

void MapIndex::Build() {
    m_soFar.resize(m_numbers.size());
    TypeTotals* type = nullptr; // records of one type mostly follow each other
    for (std::uint32_t position = 0; position < Size(); ++position) {
        const Numbers& record = m_numbers[position];
        if (m_firstDefaultsInstance == kNone && record.typeNo == TYPE_PROJECT_DEFAULTS &&
            record.instId > 0) {
            m_firstDefaultsInstance = position;
        }
        // The type's last position is still the previous record here, so the map is searched only
        // when the type id changes. The pointer survives later insertions, as unordered_map does
        // not move its elements when it rehashes.
        if (!type || m_numbers[type->last].typeId != record.typeId) {
            type = &m_types[record.typeId];
        }
        TypeSoFar& soFar = m_soFar[position];
        if (type->last != kNone) {
            // Each record starts from a copy of the running values at the type's previous record.
            // For type ids 7, 7, 9, 7 the counts become 1, 2, 1, 3, and the last record's previous
            // is position 1.
            soFar = m_soFar[type->last];
            soFar.previous = type->last;
        } else {
            type->first = position;
        }
        type->last = position;
        ++soFar.count;
        if (record.instId == 0) {
            soFar.lastTypeName = position;
        }
        if (record.typeNo >= 0 && record.instId > 0) {
            soFar.lastInstance = position;
        }
        // The count already includes this record, so above 2 means the third or a later one.
        if (type->firstExcessDefaults == kNone && soFar.count > 2 &&
            record.typeNo == TYPE_PROJECT_DEFAULTS) {
            type->firstExcessDefaults = position;
        }
    }
    m_byInstance.Build(
        Size(), [&](std::uint32_t i) { return HashId(m_numbers[i].instId); },
        [&](std::uint32_t i, std::uint32_t j) {
            return m_numbers[i].instId == m_numbers[j].instId;
        });
}

void MapIndex::BuildNames() const {
    // The names are views into the content or the list's records, stored in position order because
    // the chains use a position as the subscript.
    m_names.reserve(Size());
    if (m_content) {
        m_content->ForEachRecord([&](const MapRecordView& record) {
            m_names.push_back(record.m_strName);
            return true;
        });
    } else {
        for (const CMapList::const_iterator& record : m_records) {
            m_names.emplace_back((*record)->m_strName);
        }
    }
    m_byName.Build(
        Size(), [&](std::uint32_t i) { return HashName(m_names[i]); },
        [&](std::uint32_t i, std::uint32_t j) {
            return platform::EqualNoCase(m_names[i], m_names[j]);
        });
}

std::uint32_t MapIndex::FirstOfInstance(std::int32_t instId) const {
    // The hash must be the one Build used, or the probe starts at the wrong slot and misses the
    // record.
    return m_byInstance.First(HashId(instId), [&](std::uint32_t position) {
        return m_numbers[position].instId == instId;
    });
}

std::uint32_t MapIndex::FirstOfName(const std::string& name) const {
    // NextOfName relies on this step: the chains it follows do not exist until a first look-up by
    // name has made them.
    if (!m_byName.Built() && Size() > 0) {
        BuildNames();
    }
    return m_byName.First(HashName(name), [&](std::uint32_t position) {
        return platform::EqualNoCase(m_names[position], name);
    });
}

const MapIndex::TypeTotals* MapIndex::Totals(std::int32_t typeId) const {
    // A find, not a subscript, so that asking for an unknown type adds no entry.
    const auto found = m_types.find(typeId);
    return found == m_types.end() ? nullptr : &found->second;
}

std::uint32_t MapIndex::FirstOfType(std::int32_t typeId) const {
    const TypeTotals* type = Totals(typeId);
    return type ? type->first : kNone;
}

std::uint32_t MapIndex::LastOfType(std::int32_t typeId) const {
    const TypeTotals* type = Totals(typeId);
    return type ? type->last : kNone;
}

std::uint32_t MapIndex::FirstExcessDefaults(std::int32_t typeId) const {
    const TypeTotals* type = Totals(typeId);
    return type ? type->firstExcessDefaults : kNone;
}
