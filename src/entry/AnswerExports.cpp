// AnswerExports.cpp - the exports the host calls for which this aspect system has
// nothing to do but answer.
#include "entry/Exports.h"

// Session 0 is the one case answered with FALSE. The session is neither looked up nor begun, and
// the parameter list is left unread.
BOOL EOVRNCreateConfig(SessionValue session, TwParamList) {
    return session != 0 ? TRUE : FALSE;
}

// Unlike the export above, this succeeds for a session of 0 too.
BOOL EOVRNUpdate(SessionValue, TwParamList) {
    return TRUE;
}

// Success is told twice, by the return value and by a CURRENT_ERROR of 0 written to the caller's
// list.
BOOL EOVRNImport(std::uintptr_t, std::uintptr_t, TwParamList result) {
    TwAddLongParam(result, "CURRENT_ERROR", 0);
    return TRUE;
}

// From here down, the arguments are ignored and the answer is unconditional.
BOOL EOVRNUserAssign(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
BOOL EOVRNUserCreate(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
BOOL EOVRNUserDeassign(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
BOOL EOVRNUserDelete(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
BOOL EOVRNCancelProjectDelete(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
BOOL EOVRNChangePassword(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
BOOL EOVRNProjectExpand(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
BOOL EOVRNProjectExport(std::uintptr_t, std::uintptr_t, std::uintptr_t) {
    return TRUE;
}
