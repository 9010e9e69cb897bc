// QdlAutomation.h - the client of the function-chart tool Quendal.
//
// Every member of the tool's table, called late bound by dispatch id. Methods
// answer TRUE when done; after FALSE, ErrorCode, ErrorReason and ListFile describe
// the last operation of the connection. A call that cannot be made at all (no
// object, a member the tool does not know) answers FALSE too, and its properties
// read as kUnanswered and empty texts.
#pragma once

#include "platform/AutomationDriver.h"

#include <cstdint>
#include <string>

class QdlAutomation : public COleDispatchDriver {
public:
    // The tool's dispatch ids.
    enum DispatchId : DISPID {
        idSymbName = 3,
        idSymbValue = 4,
        idErrorCode = 8,
        idErrorReason = 9,
        idListFile = 10,
        idFirstDropDescriptor = 11, // descriptors 1 to 5 are 11 to 15
        idInstanceText = 16,
        idElementKind = 17,
        idPrintDocuments = 31,
        idInitializeTarget = 41,
        idGenerateCode = 46,
        idGetSymbCountForNextTC = 48,
        idGetNextSymbolInformation = 49,
        idSetOneSymbolValue = 50,
        idStoreTC = 51,
        idSaveODB = 52,
        idCreateElement = 62,
        idBuildSymbolContext = 63,
        idFindInstance = 64,
        idDeleteInstance = 65,
        idEvaluateDropLocation = 66,
        idUpdateInstanceName = 67,
        idOpenInstance = 68,
        idPrepareSaveODB = 69,
        idVirtualConnectionsInNM = 70,
        idKeepPCDBConnAsVirtConn = 71,
        idQueryElementKind = 73,
        idAcquireLock = 74,
        idExitAutomation = 75,
        idDefaultSymbolValues = 76,
        idSetPCPageBreak = 105,
    };

    // What ErrorCode answers when the tool cannot be asked: an error, like every
    // value but 0.
    static constexpr LONG kUnanswered = -1;
    // ErrorCode values the library tells apart.
    static constexpr LONG kNoError = 0;
    static constexpr LONG kWrongVersion = 7;
    static constexpr LONG kLockedByOtherUser = 8;

    // The values CreateElement passes after the context handle, in the table's order.
    struct ElementValues {
        std::string text1, text2, text3, text4, text5, text6;
        bool flag1 = false;
        std::string text7;
        bool flag2 = false;
    };

    std::string GetSymbName();
    std::string SymbValue();
    LONG ErrorCode();
    std::string ErrorReason();
    std::string ListFile();
    // Descriptor 1 to 5 of the last EvaluateDropLocation.
    std::string DropDescriptor(int number);
    std::string InstanceText();
    std::string ElementKind();

    BOOL PrintDocuments();
    BOOL InitializeTarget();
    BOOL GenerateCode();
    BOOL GetSymbCountForNextTC(LONG element, LONG& instance, std::int16_t& symbolCount);
    BOOL GetNextSymbolInformation(LONG instance, std::int16_t& more);
    BOOL SetOneSymbolValue(LONG instance, const std::string& symbolName, const std::string& value);
    BOOL StoreTC(LONG& instance, bool flag);
    BOOL SaveODB();
    BOOL CreateElement(LONG context, const ElementValues& values);
    BOOL BuildSymbolContext(const std::string& file, const std::string& kind, std::int16_t& count,
                            LONG& context);
    BOOL FindInstance(const std::string& instanceName, std::int16_t programNumber, LONG& instance,
                      std::int16_t& symbolCount);
    BOOL DeleteInstance(LONG element);
    BOOL EvaluateDropLocation(LONG x, LONG y);
    BOOL UpdateInstanceName(LONG element, const std::string& newName);
    BOOL OpenInstance(LONG element);
    BOOL PrepareSaveODB();
    BOOL VirtualConnectionsInNM(bool on);
    BOOL KeepPCDBConnAsVirtConn(bool on);
    BOOL QueryElementKind(const std::string& element, const std::string& mode);
    BOOL AcquireLock();
    BOOL ExitAutomation();
    BOOL DefaultSymbolValues(bool on);
    BOOL SetPCPageBreak(LONG element, std::int16_t kind, const std::string& value,
                        const std::string& headline);
};
