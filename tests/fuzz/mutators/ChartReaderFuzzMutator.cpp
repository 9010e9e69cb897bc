// ChartReaderFuzzMutator.cpp - mutates chart files as JSON documents (values, members,
// elements), so that most inputs pass the JSON parser and reach the chart's own
// checks; inputs that are not JSON get libFuzzer's byte mutation.
#include "StructuredMutation.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using fuzzmutation::Choice;

// Every value of the document, the document first.
void CollectValues(json& value, std::vector<json*>& into) {
    into.push_back(&value);
    if (value.is_structured()) {
        for (json& child : value) {
            CollectValues(child, into);
        }
    }
}

json EdgeValue(Choice& choice) {
    static const std::vector<std::string> words = {
        "CI", "DBCI", "TC", "DBTC", "node", "circuit", "typeCircuit", "Quendal chart", "PC1",
        "(K1_Tank_1)", "$$REF.Customer ID.Name"};
    switch (choice.Below(6)) {
    case 0: return choice.Of(fuzzmutation::kEdgeNumbers);
    case 1: return choice.Of(words);
    case 2: return choice.Of(fuzzmutation::EdgeTexts());
    case 3: return choice.OneIn(2);
    case 4: return choice.OneIn(2) ? json(nullptr) : json(0.5);
    default: return json::object();
    }
}

const std::vector<std::string> kMemberNames = {
    "format", "version", "chart", "elementKind", "symbols", "elements", "nextId", "id", "kind",
    "source", "name", "program", "item", "sequence", "pageBreak", "value", "headline"};

void Mutate(json& document, Choice& choice) {
    std::vector<json*> values;
    CollectValues(document, values);
    json& target = *values[choice.Below(values.size())];
    switch (choice.Below(5)) {
    case 0:
        target = EdgeValue(choice);
        break;
    case 1: // take one member or entry out
        if (target.is_object() && !target.empty()) {
            auto it = target.begin();
            std::advance(it, static_cast<long>(choice.Below(target.size())));
            target.erase(it.key());
        } else if (target.is_array() && !target.empty()) {
            target.erase(choice.Below(target.size()));
        }
        break;
    case 2: // an entry twice, as a copied element with the same id
        if (target.is_array() && !target.empty()) {
            target.push_back(target[choice.Below(target.size())]);
        }
        break;
    case 3: // a member the reader knows, with a value at an edge
        if (target.is_object()) {
            target[choice.Of(kMemberNames)] = EdgeValue(choice);
        }
        break;
    default: // two entries change places
        if (target.is_array() && target.size() > 1) {
            std::swap(target[choice.Below(target.size())], target[choice.Below(target.size())]);
        }
        break;
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    return fuzzmutation::MutateInShape(
        data, size, maxSize, seed,
        [](const std::uint8_t* bytes, std::size_t count) -> std::optional<json> {
            json document = json::parse(bytes, bytes + count, nullptr, false);
            return document.is_discarded() ? std::nullopt : std::optional<json>(document);
        },
        Mutate,
        [](const json& document, Choice& choice) {
            return document.dump(choice.OneIn(2) ? 2 : -1, ' ', false,
                                 json::error_handler_t::replace);
        });
}
