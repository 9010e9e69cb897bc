// MapFileFuzzMutator.cpp - mutates mapping files as lists of records (numbers,
// strings, records taken out, copied or moved) and writes them back in the file's own
// form, so that most inputs read and reach the checks of the records themselves.
#include "StructuredMutation.h"

#include "mapping/ArchiveString.h"
#include "mapping/MapParam.h"

#include <iterator>

namespace {

using fuzzmutation::Choice;

// Returns a reference, so the caller assigns straight into the record. Callers pick from 0 to 3,
// and 3 falls to the default.
std::string& StringField(CMapParam& record, std::size_t which) {
    switch (which) {
    case 0: return record.m_strName;
    case 1: return record.m_strNodeName;
    case 2: return record.m_strPCProgItem;
    default: return record.m_strInstanceName;
    }
}

// Serves as both target and source of an assignment in Mutate, with picks from 0 to 2.
std::int32_t& NumberField(CMapParam& record, std::size_t which) {
    switch (which) {
    case 0: return record.m_lAspTypeId;
    case 1: return record.m_lAspTypeNo;
    default: return record.m_lAspInstId;
    }
}

void Mutate(CMapList& records, Choice& choice) {
    if (records.empty()) {
        records.push_back(CMapParam::Unplaced(103, 2, 5, "C"));
        return;
    }
    auto at = std::next(records.begin(), static_cast<long>(choice.Below(records.size())));
    CMapParam& record = **at;
    switch (choice.Below(6)) {
    case 0:
        NumberField(record, choice.Below(3)) =
            static_cast<std::int32_t>(choice.Of(fuzzmutation::kEdgeNumbers));
        break;
    case 1: // a number of another record: ids and names used twice
        // The two fields are picked separately, so a type id can land in the instance id. If the
        // chosen record is the first one, its numbers are only copied among themselves.
        NumberField(record, choice.Below(3)) = NumberField(*records.front(), choice.Below(3));
        break;
    case 2:
        StringField(record, choice.Below(4)) = choice.Of(fuzzmutation::EdgeTexts());
        break;
    case 3:
        // The list holds its records by pointer, so the copy needs an object of its own; it goes
        // directly before the original.
        records.insert(at, std::make_unique<CMapParam>(record));
        break;
    case 4:
        // The reference to the record is dead after this. The list may become empty, which the
        // next call handles at its start.
        records.erase(at);
        break;
    default:
        // Relinks the node at the end without copying the record; a record already last stays put.
        records.splice(records.end(), records, at);
        break;
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    return fuzzmutation::MutateInShape(
        data, size, maxSize, seed,
        [](const std::uint8_t* bytes, std::size_t count) -> std::optional<CMapList> {
            CMapList records;
            try {
                CArchive in("fuzz.map", std::vector<std::uint8_t>(bytes, bytes + count));
                SerializeMapList(in, records);
            } catch (const CArchiveException&) {
                // Records read before the exception are given up, not mutated as a shorter list.
                return std::nullopt;
            }
            return records;
        },
        Mutate,
        [](CMapList& records, Choice&) {
            // An archive made without content is the writing kind, so the same SerializeMapList
            // call that read the records now stores them.
            CArchive out("fuzz.map");
            SerializeMapList(out, records);
            const std::vector<std::uint8_t> bytes = out.Bytes();
            // Built from the range, not from a C string, so zero bytes in the numbers do not cut
            // the output short.
            return std::string(bytes.begin(), bytes.end());
        });
}
