// MapTextExports.cpp - the mapping file to its text form and back. The host calls
// them outside the command frame: no message module set-up, no parameters read.
#include "common/Log.h"
#include "entry/Exports.h"
#include "platform/MessageBox.h"

namespace {

BOOL ReportConversion(BOOL converted) {
    if (!converted) {
        MessageBoxA(nullptr, "Error from CMapFileToCString", "Orvani - LPS",
                    MB_OK | MB_ICONEXCLAMATION);
    }
    return converted;
}

} // namespace

BOOL EOVRNMapToTxt(SessionValue session, TwParamList) {
    if (session == 0) {
        return FALSE;
    }
    CVRNIMapping* mapping = SessionObject(session);
    return ReportConversion(
        mapping->ConvertBinaryToText(mapping->m_strProject, mapping->m_strProjectRoot));
}

BOOL EOVRNTxtToMap(SessionValue session, TwParamList) {
    TraceMessage(" I am in EOVRNTxtToMap");
    if (session == 0) {
        return FALSE;
    }
    CVRNIMapping* mapping = SessionObject(session);
    return ReportConversion(
        mapping->ConvertTextToBinary(mapping->m_strProject, mapping->m_strProjectRoot));
}
