// HostAspectQueries.cpp - what the host knows of one aspect: its data, its
// object's customer identity, a reference and an attribute.
#include "host/TwConnection.h"

// Asks the host about one aspect with "GET" requests, where the GETDATA entry selects the kind of
// answer. Each method holds a ResultList for the length of its query, fills the request and sends
// it, then reads the answer before that owner frees the list. The customer identity comes as a
// list of records and is walked from StartResult on; the other answers are flat entries looked up
// by name.
BOOL CTwConnection::GetEOCustomerIdentity(LONG aspInstId, const std::string& prefix,
                                          const std::string& relRefDes, std::string& name,
                                          std::string& description) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        name.clear();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "BP");
        AddLong("ASP_OF_EO", aspInstId);
        if (!SendRequest("GET") || !StartResult()) {
            return FALSE;
        }
        // An object without records is no error: the caller gets TRUE and an empty name. This test
        // has to precede SkipLeadingEntry, which fails on an empty list.
        if (ResultAtEnd()) {
            return TRUE;
        }
        if (!SkipLeadingEntry()) {
            return FALSE;
        }
        // The record for the caller's prefix and designation wins; a record with
        // neither is the object's default and serves when none matches.
        BPRecord record;
        std::string fallbackName;
        std::string fallbackDescription;
        while (!ResultAtEnd()) {
            if (!ReadBPRecord(record)) {
                return FALSE;
            }
            if (record.strBPAspDesc != "Customer ID") {
                continue;
            }
            // Both parts must match exactly. The walk goes on after a match, so the last matching
            // record wins.
            if (record.strAspPrefix == prefix && record.strAspRelRefDes == relRefDes) {
                name = record.strBPAspName;
                description = record.strAspInstDesc;
            } else if (record.strAspPrefix.empty() && record.strAspRelRefDes.empty()) {
                fallbackName = record.strBPAspName;
                fallbackDescription = record.strAspInstDesc;
            }
        }
        // The test is on the name, so a matching record with an empty name also gives way to the
        // default. With records ("", "", "P1") and ("A", "B", "P2"), a caller asking for "A" and
        // "B" gets "P2", and one asking for "A" and "C" gets "P1".
        if (name.empty()) {
            name = fallbackName;
            description = fallbackDescription;
        }
        return TRUE;
    });
}

BOOL CTwConnection::GetAspectInstanceData(const LONG* aspInstId, std::string& prefix,
                                          std::string& relRefDes, std::string& description) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        prefix.clear();
        relRefDes.clear();
        description.clear();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "AD");
        AddLong("ASPID", *aspInstId);
        if (!SendRequest("GET")) {
            return FALSE;
        }
        // All three entries must be present. The lookups stop at the first one missing, which
        // leaves that text and those after it empty.
        return FindResultString("ASPPREFIX", prefix) &&
                       FindResultString("ASPRELREFDES", relRefDes) &&
                       FindResultString("ASPINSTDESC", description)
                   ? TRUE
                   : FALSE;
    });
}

BOOL CTwConnection::GetEOReference(const std::string& path, LONG aspInstId, LONG& refAspInstId,
                                   std::string& attName) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "RD");
        AddString("REFERENCE", path.c_str());
        AddLong("ASPID", aspInstId);
        if (!SendRequest("GET")) {
            return FALSE;
        }
        // The id is looked up first, so refAspInstId may already be set when a missing ATTNAME
        // makes the query fail.
        return FindResultLong("ASPINSTID", refAspInstId) && FindResultString("ATTNAME", attName)
                   ? TRUE
                   : FALSE;
    });
}

BOOL CTwConnection::GetEOAttribute(LONG aspInstId, const std::string& attName, std::string& value) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        AddLong("ASPINSTID", aspInstId);
        AddString("GETDATA", "ATTR");
        AddString("ATTNAME", attName.c_str());
        if (!SendRequest("GET")) {
            return FALSE;
        }
        return FindResultString("VALUE", value);
    });
}
