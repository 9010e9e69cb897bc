// ProjectAdminIds.h - the dispatch ids of the Varnel project administration server's
// members, as its client calls them (and tests that watch a call go by).
#pragma once

#include "platform/Automation.h"

namespace projectadmin {

enum Id : DISPID {
    idLastObjectName = 3,
    idLastCopyName = 6,
    idLastError = 10,
    idCreateCircuit = 32,
    idCreateTypeCircuit = 33,
    idCreateProject = 34,
    idSetOptions = 35,
    idAddAdministrationData = 36,
    idCreateNode = 37,
    idOpenFunctionChart = 38,
    idDeleteObject = 39,
    idOpenSummaryForm = 40,
    idConvert = 41,
    idExtract = 42,
    idSplit = 43,
    idOpenSourceText = 44,
    idOpenNodeStructureChart = 45,
    idOpenOnline = 46,
    idConcatenate = 47,
    idLockUnlock = 48,
    idOpenCommunicationConfiguration = 49,
    idPrintList = 50,
    idCopyObject = 51,
    idDeleteCA = 52,
    idOpenProjectSummaryForm = 53,
    idOpenProjectNotesText = 54,
    idImportNode = 69,
    idImportCircuit = 70,
    idImportTypeCircuit = 71,
    idShowFile = 72,
    idUpdateQdlData = 73,
};

} // namespace projectadmin
