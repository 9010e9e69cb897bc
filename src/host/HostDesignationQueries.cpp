// HostDesignationQueries.cpp - absolute reference designations: those of one
// aspect, and the aspects below a designation.
#include "host/TwConnection.h"

BOOL CTwConnection::GetEOAbsRefDes(LONG aspInstId, const std::string& rule,
                                   const std::string& /*prefix*/, const std::string& /*relRefDes*/,
                                   std::string& out1, std::string& out2, std::string& out3,
                                   std::string& out4) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        out1.clear();
        out2.clear();
        out3.clear();
        out4.clear();
        AddString("ASPSYSABBREV", "EOORV");
        AddLong("ASPINSTID", aspInstId);
        AddString("RULE", rule.c_str());
        if (!SendRequest("GETABSREFDES") || !StartResult()) {
            return FALSE;
        }
        if (ResultAtEnd()) {
            return TRUE;
        }
        if (!SkipLeadingEntry()) {
            return FALSE;
        }
        AbsRefDesRecord record;
        while (!ResultAtEnd()) {
            if (!ReadAbsRefDesRecord(record)) {
                return FALSE;
            }
            const std::string& type = record.strDesType;
            if (type == "=") {
                out1 = record.strAbsRefDes;
            } else if (type == "++") {
                out2 = record.strAbsRefDes;
            } else if (type == "+") {
                out3 = record.strAbsRefDes;
            } else if (type == "#" || type == "==") {
                out4 = record.strAbsRefDes;
            }
        }
        return TRUE;
    });
}

// The host lists designations from the start pattern on, in its order; the walk
// keeps the start itself and the designations one level or more below it, skips
// those that merely begin with the same characters (A.BX under A.B), and ends at
// the first one outside.
BOOL CTwConnection::GetEOFilterTree(LONG /*aspInstId*/, LONG aspTypeId, const std::string& start,
                                    std::vector<LONG>& ids,
                                    std::vector<std::string>& designations) {
    return RunQuery([&] {
        const std::string ardStart = start + "%";
        const std::string ardStopp = start + "%RK%.%" + "," + start + "%VB300S%.%";
        ids.clear();
        designations.clear();
        const ResultList result = NewResult();
        NewRequest();
        AddString("ASPSYSABBREV", "EOORV");
        AddString("GETDATA", "FILTERTREE");
        AddString("SELECTTYPES", std::to_string(aspTypeId).c_str());
        AddString("ARD_START", ardStart.c_str());
        AddString("ARD_STOPP", ardStopp.c_str());
        AddString("RULE", "DOT_SEP");
        if (!SendRequest("GET") || !StartResult()) {
            return FALSE;
        }
        if (ResultAtEnd()) {
            return TRUE;
        }
        if (!SkipLeadingEntry()) {
            return FALSE;
        }
        FilterTreeRecord record;
        while (!ResultAtEnd()) {
            if (!ReadFilterTreeRecord(record)) {
                return FALSE;
            }
            const std::string& designation = record.strArdRefDes;
            if (designation != start) {
                if (designation.find(start) == std::string::npos) {
                    return TRUE;
                }
                if (designation[start.size()] != '.') {
                    continue;
                }
            }
            ids.push_back(record.lAspInstId);
            designations.push_back(designation);
        }
        return TRUE;
    });
}
