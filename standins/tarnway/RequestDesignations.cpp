// RequestDesignations.cpp - absolute reference designations: those of one aspect
// ("GETABSREFDES") and the walk over the designation tree ("FILTERTREE").
#include "DesignationPattern.h"
#include "Request.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tarnway {
namespace {

std::vector<TwLong> ParseTypeList(const std::string& text) {
    std::vector<TwLong> types;
    for (const auto& part : SplitPatterns(text)) {
        TwLong type = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), type);
        if (error != std::errc() || end != part.data() + part.size()) {
            throw std::runtime_error("\"SELECTTYPES\" holds '" + part +
                                     "', which is not an aspect type id");
        }
        types.push_back(type);
    }
    if (types.empty()) {
        throw std::runtime_error("\"SELECTTYPES\" names no aspect type");
    }
    return types;
}

bool MatchesAny(const std::string& text, const std::vector<std::string>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return MatchesPattern(text, pattern); });
}

} // namespace

// "ASPINSTID", "RULE": one record per designation of the aspect under the rule, in
// the order they were set: "ASPINSTID", "ABSREFDES", "DESTYPE", and the aspect's
// "PREFIX", "RELREFDES", "ASPINSTDESCR".
void GetAbsRefDes(TwConnectionData& connection, const TwParamListData& request,
                  TwParamListData& result) {
    const TwLong aspectId = RequiredLong(request, "ASPINSTID");
    const std::string rule = RequiredRule(request);
    Statement aspect(connection.db,
                     "SELECT a.prefix, a.rel_ref_des, a.description FROM aspects a "
                     "JOIN objects o ON o.id = a.object_id WHERE a.id = ?1 AND o.project_id = ?2");
    aspect.Bind(1, aspectId).Bind(2, connection.projectId);
    if (!aspect.Step()) {
        throw std::runtime_error("aspect instance " + std::to_string(aspectId) + " does not exist");
    }
    Statement query(connection.db, "SELECT designation, des_type FROM designations "
                                   "WHERE aspect_id = ?1 AND rule = ?2 ORDER BY id");
    query.Bind(1, aspectId).Bind(2, rule);
    std::vector<TwParamListData> records;
    while (query.Step()) {
        auto& record = records.emplace_back();
        record.AddLong("ASPINSTID", aspectId);
        record.AddString("ABSREFDES", query.Text(0));
        record.AddString("DESTYPE", query.Text(1));
        record.AddString("PREFIX", aspect.Text(0));
        record.AddString("RELREFDES", aspect.Text(1));
        record.AddString("ASPINSTDESCR", aspect.Text(2));
    }
    AddRecordList(result, records);
}

// "SELECTTYPES" (aspect type ids, comma-separated), "ARD_START", "ARD_STOPP",
// "RULE". The host walks the designations of the project's aspects of those types
// under the rule in its order (by designation text, then by aspect): the walk
// starts at the first designation that matches "ARD_START" and ends before the
// first one after it that matches a pattern of "ARD_STOPP", or at the end. One
// record per designation walked: "ASPINSTID", "ARD_REF_DES".
void GetFilterTree(TwConnectionData& connection, const TwParamListData& request,
                   TwParamListData& result) {
    const std::vector<TwLong> types = ParseTypeList(RequiredString(request, "SELECTTYPES"));
    const std::string start = RequiredString(request, "ARD_START");
    const std::vector<std::string> stops = SplitPatterns(RequiredString(request, "ARD_STOPP"));
    const std::string rule = RequiredRule(request);

    Statement query(connection.db,
                    "SELECT a.id, a.type_id, d.designation FROM designations d "
                    "JOIN aspects a ON a.id = d.aspect_id JOIN objects o ON o.id = a.object_id "
                    "WHERE o.project_id = ?1 AND d.rule = ?2 ORDER BY d.designation, a.id");
    query.Bind(1, connection.projectId).Bind(2, rule);
    std::vector<TwParamListData> records;
    bool started = false;
    while (query.Step()) {
        if (std::find(types.begin(), types.end(), query.Long(1)) == types.end()) {
            continue;
        }
        const std::string designation = query.Text(2);
        if (!started) {
            started = MatchesPattern(designation, start);
        } else if (MatchesAny(designation, stops)) {
            break;
        }
        if (started) {
            auto& record = records.emplace_back();
            record.AddLong("ASPINSTID", query.Long(0));
            record.AddString("ARD_REF_DES", designation);
        }
    }
    AddRecordList(result, records);
}

} // namespace tarnway
