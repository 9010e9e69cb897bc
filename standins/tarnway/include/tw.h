// tw.h - the host's request library Tarnway as the aspect-system library sees it.
//
// Parameter lists carry call parameters and request results as ordered named
// entries; a connection reaches the host's administrative database. Every BOOL
// is non-zero on success; strings are 8-bit and NUL-terminated.
#pragma once

#include <cstdint>

#if defined(TW_BUILDING) && !defined(_WIN32)
#define TW_API extern "C" __attribute__((visibility("default")))
#else
#define TW_API extern "C"
#endif

typedef int TW_BOOL;
// A 32-bit long: on Windows its LONG.
#ifdef _WIN32
typedef long TwLong;
#else
typedef std::int32_t TwLong;
#endif
typedef struct TwParamListData* TwParamList; // 0 = none
typedef struct TwConnectionData* TwHandle;   // 0 = not connected
typedef std::uint32_t TwHostErrorHandle;     // the host's error report, 0 = none

enum TwParamType : TwLong { TW_TYPE_LONG = 1, TW_TYPE_STRING = 2 };

// TwGetParam's second argument: 0 continues the walk, TW_GET_FIRST restarts it at
// the first entry. A fresh list, and a list whose walk has ended, start at the first.
enum : int { TW_GET_NEXT = 0, TW_GET_FIRST = 1 };

// Parameter lists ----------------------------------------------------------
TW_API TwParamList TwCreateParamList(void);
TW_API void TwFreeParamList(TwParamList list);
TW_API TW_BOOL TwAddStringParam(TwParamList list, const char* name, const char* value);
TW_API TW_BOOL TwAddLongParam(TwParamList list, const char* name, TwLong value);
// The value is cut to size - 1 characters and always terminated.
TW_API TW_BOOL TwFindStringParam(TwParamList list, const char* name, char* buffer, int size);
TW_API TW_BOOL TwFindLongParam(TwParamList list, const char* name, TwLong* value);
TW_API TW_BOOL TwGetParamCount(TwParamList list, TwLong* count);
TW_API TW_BOOL TwGetParamName(TwParamList list, int index, char* buffer, int size);
TW_API TW_BOOL TwGetParamType(TwParamList list, int index, TwLong* type);
TW_API TW_BOOL TwGetStringParam(TwParamList list, int index, char* buffer, int size);
TW_API TW_BOOL TwGetLongParam(TwParamList list, int index, TwLong* value);
TW_API TW_BOOL TwGetParam(TwParamList list, int first, char* name, int nameSize, TwLong* longValue,
                          TwLong* type, char* stringValue, int stringSize);

// Connection ---------------------------------------------------------------
TW_API TW_BOOL TwConnect(TwParamList request, TwHandle* handle);
TW_API void TwDisconnect(TwHandle* handle);

// Requests -----------------------------------------------------------------
TW_API TW_BOOL TwRequestData(TwHandle handle, const char* requestName, TwParamList request,
                             TwParamList result);
TW_API TW_BOOL TwCreateAspect(TwHandle handle, TwParamList request, TwLong* objectId,
                              TwLong* aspectInstanceId);
TW_API TW_BOOL TwUnregisterAspect(TwHandle handle, TwParamList request);
TW_API TW_BOOL TwUpdateAspect(TwHandle handle, TwParamList request);
TW_API TW_BOOL TwRegisterAspectType(TwHandle handle, TwParamList request, TwLong* id);
TW_API TW_BOOL TwRegisterCommandView(TwHandle handle, TwParamList request, TwLong* id);

// Error report -------------------------------------------------------------
TW_API void TwErrorSet(TwHostErrorHandle hostError, const char* system, TwLong number,
                       const char* text);
TW_API void TwErrorTextSet(TwHostErrorHandle hostError, const char* text);
TW_API TW_BOOL TwErrorTextGetLast(TwHandle handle, char* buffer, int size);
TW_API TW_BOOL TwErrorTextGetFirst(TwHandle handle, char* buffer, int size);
