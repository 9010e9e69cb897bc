// EOOptions.h - the project options file R\P\P.INI: administration options, the
// running numbers of generated names and the state of the version check.
//
// Missing files, sections and keys read as their defaults (0, or empty text); the
// library writes only the running numbers and the version check here.
#pragma once

#include "platform/WinTypes.h"

#include <string>

class CEOOptions {
public:
    // Sets the path to root\name\name.INI; FALSE, and the path unchanged, when either
    // part is empty.
    BOOL SetPath(const std::string& projectRoot, const std::string& projectName);
    const std::string& GetPath() const noexcept { return m_strFileName; }

    // Section "EOOptions": switches, on when not 0.
    UINT GetNameFromAspectDescription() const;
    UINT GetGenerateTCName() const;
    UINT GetGenerateCIName() const;
    UINT GetGenerateNodeName() const;
    UINT GetBulkData() const;
    UINT GetNotDeleteTCData() const;
    UINT GetNotDeleteCIData() const;
    UINT GetNotDeleteNodeData() const;
    UINT GetNotUpdateDependentSymbols() const;
    UINT GetNotUpdateTCConnections() const;
    // Instance names from the function designation instead of the customer name.
    UINT GetAbsRefDesInstanceName() const;

    // Section "EOGenerateName": running numbers, cut to 16 bits when read; written as
    // decimal text, returning the write's result.
    WORD GetLastNodeNumber() const;
    WORD GetLastCINumber() const;
    WORD GetLastTCNumber() const;
    BOOL SetLastNodeNumber(const char* value) const;
    BOOL SetLastCINumber(const char* value) const;
    BOOL SetLastTCNumber(const char* value) const;

    // Section "VRNVersionCheck".
    WORD GetAskVRNVersion() const;
    BOOL SetAskVRNVersion(const char* value) const;
    // At most 29 characters; always TRUE.
    BOOL GetLastVerifyVRN(std::string& value) const;
    BOOL SetLastVerifyVRN(const char* value) const;

private:
    UINT ReadInt(const char* section, const char* key) const;
    BOOL Write(const char* section, const char* key, const char* value) const;

    std::string m_strFileName;
};
