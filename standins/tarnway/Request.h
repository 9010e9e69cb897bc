// Request.h - what every request handler needs: the required entries of a request,
// the shapes of a result, and the handlers themselves.
//
// Result shapes. A flat result is a set of named entries. A record list begins
// with the entry "LIST" = "{" and closes every record with "LIST" = "}"; a list
// without records is empty, without the opening entry. The sibling-aspect list is
// a run of records of exactly five entries, without "LIST".
#pragma once

#include "Connection.h"
#include "ParamList.h"

#include <string>
#include <vector>

namespace tarnway {

// The entry's value; a missing entry, or one of the other type, refuses the request.
std::string RequiredString(const TwParamListData& request, const char* name);
TwLong RequiredLong(const TwParamListData& request, const char* name);
// An optional string entry, "" when absent.
std::string OptionalString(const TwParamListData& request, const char* name);

void AddRecordList(TwParamListData& result, const std::vector<TwParamListData>& records);

// "DOT_SEP" or "NO_SEP"; anything else refuses the request.
std::string RequiredRule(const TwParamListData& request);

// The handlers of TwRequestData, by request ("GET" with its "GETDATA", or
// "GETABSREFDES"). Each reads its request and adds its answer to `result`.
using RequestHandler = void (*)(TwConnectionData& connection, const TwParamListData& request,
                                TwParamListData& result);

void GetBasicProperties(TwConnectionData&, const TwParamListData&, TwParamListData&); // "BP"
void GetPropertyKindId(TwConnectionData&, const TwParamListData&, TwParamListData&);  // "BP_DESC"
void GetObjectByName(TwConnectionData&, const TwParamListData&, TwParamListData&);    // "ASP_OF_EO"
void GetAspectData(TwConnectionData&, const TwParamListData&, TwParamListData&);      // "AD"
void GetReference(TwConnectionData&, const TwParamListData&, TwParamListData&);       // "RD"
void GetAttribute(TwConnectionData&, const TwParamListData&, TwParamListData&);       // "ATTR"
void GetAspectTypeId(TwConnectionData&, const TwParamListData&, TwParamListData&);    // "ASP_TYPE"
void GetSiblingAspects(TwConnectionData&, const TwParamListData&, TwParamListData&);  // "ALL_ASP"
void GetFilterTree(TwConnectionData&, const TwParamListData&, TwParamListData&); // "FILTERTREE"
void GetAbsRefDes(TwConnectionData&, const TwParamListData&, TwParamListData&);  // "GETABSREFDES"

} // namespace tarnway
