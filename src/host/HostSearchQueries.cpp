// HostSearchQueries.cpp - ids the host looks up by name: aspect types, the basic
// property "Customer ID", engineering objects, and an object's circuit and DB
// section aspects.
#include "common/Log.h"
#include "host/TwConnection.h"

// Looks up ids by name and hands them on from one query to the next: a type id serves as the
// filter of EOSearchCirDBSId, a descriptor id narrows SearchEOId. The type searches differ only in
// the presentation string they pass to SearchTypeId. Single ids are read as a flat entry, whereas
// EOSearchCirDBSId walks records and collects every match. FALSE means a refused request or an
// answer without the wanted id.
BOOL CTwConnection::SearchTypeId(const char* presString, LONG& aspTypeId) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "ASP_TYPE");
        AddString("ASP_SYSTEM_ABBREV", "EOVRN");
        if (presString) {
            AddString("PRES_STRING", presString);
        }
        if (!SendRequest("GET")) {
            return FALSE;
        }
        return FindResultLong("SELECT ID", aspTypeId);
    });
}

BOOL CTwConnection::SearchDBETypeId(LONG& aspTypeId) {
    return SearchTypeId("DBElement", aspTypeId);
}

BOOL CTwConnection::SearchCirTypeId(LONG& aspTypeId) {
    return SearchTypeId("Circuit", aspTypeId);
}

// Any kind but "CIR" and "DBS" sends the request without a presentation string.
BOOL CTwConnection::SearchCirDBSTypeId(const std::string& kind, LONG& aspTypeId) {
    // The comparison is exact, so "cir" counts as any other kind. "DBS" stands for the section
    // type, not the "DBElement" type of SearchDBETypeId.
    const char* presString = kind == "CIR" ? "Circuit" : kind == "DBS" ? "DBSection" : nullptr;
    return SearchTypeId(presString, aspTypeId);
}

BOOL CTwConnection::SearchBPDescrId(LONG& descrId) {
    TraceMessage("I am in SearchBPDescrId");
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "BP_DESC");
        AddString("BASIC_PROPERTY_DESCR", "Customer ID");
        if (!SendRequest("GET", PendingTexts::show)) {
            return FALSE;
        }
        return FindResultLong("SELECT ID", descrId);
    });
}

BOOL CTwConnection::SearchEOId(const std::string& name, LONG descrId, LONG& eoId) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "ASP_OF_EO");
        AddString("NAME", name.c_str());
        AddLong("BASIC_PROPERTY_DESCR_ID", descrId);
        if (!SendRequest("GET", PendingTexts::show)) {
            return FALSE;
        }
        // Does the lookup of FindResultLong, but an answer without EOID also shows the texts the
        // host still holds, although the request itself was accepted.
        if (!TwFindLongParam(m_hResult, "EOID", &eoId)) {
            ShowPendingTexts();
            TraceMessage("SearchEOId: FALSE from FindResultData");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CTwConnection::EOSearchCirDBSId(LONG siblingId, const std::string& kind, LONG aspTypeId,
                                     std::vector<LONG>& ids) {
    return RunQuery([&] {
        ids.clear();
        const ResultList result = NewResult();
        NewRequest();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "ALL_ASP");
        AddLong("SIBLASPINSTID", siblingId);
        AddLong("SIBLASPTYPEID", 0);
        if (!SendRequest("GET", PendingTexts::discard)) {
            return FALSE;
        }
        if (!StartResult() || ResultAtEnd()) {
            return FALSE;
        }
        // Another kind matches nothing: the records are still read, ids stays empty and the result
        // is FALSE.
        const bool wanted = kind == "CIR" || kind == "DBS";
        AllAspRecord record;
        // Records start at the first entry here, with no leading one to skip, and take five
        // entries each. Ten entries make two records; with twelve, the third record fails at its
        // third entry and the query gives FALSE, though ids keeps the matches found before.
        while (!ResultAtEnd()) {
            if (!ReadAllAspRecord(record)) {
                return FALSE;
            }
            if (wanted && record.lAspTypeId == aspTypeId) {
                ids.push_back(record.lSelectId);
            }
        }
        if (ids.empty()) {
            FreeRequest();
            return FALSE;
        }
        return TRUE;
    });
}
