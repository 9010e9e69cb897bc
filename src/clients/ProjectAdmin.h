// ProjectAdmin.h - the client of the Varnel project administration server.
//
// Every member of the server's table, called late bound by dispatch id. Methods
// answer TRUE when done. After FALSE, LastError() tells a refusal by the user
// (-1 or above) from a failure (below -1); when the server cannot even be asked
// for it, LastError() answers kUnanswered, a failure.
#pragma once

#include "platform/AutomationDriver.h"

#include <array>
#include <string>

class ProjectAdmin : public COleDispatchDriver {
public:
    // What LastError() answers when the property cannot be read.
    static constexpr LONG kUnanswered = -2;

    // ImportNode's values after project and root: Name, NetNode, BusStation,
    // RNetRNode, Position, QDLVersion, NodeType, Comment, Option1 … Option15.
    using NodeImportValues = std::array<std::string, 23>;
    // ImportCircuit's and ImportTypeCircuit's: Name, QDLVersion, NodeType, Comment,
    // Option1 … Option15.
    using CircuitImportValues = std::array<std::string, 19>;

    std::string LastObjectName();
    std::string LastCopyName();
    LONG LastError();

    BOOL CreateCircuit(const std::string& project, const std::string& root,
                       const std::string& name);
    BOOL CreateTypeCircuit(const std::string& project, const std::string& root,
                           const std::string& name);
    BOOL CreateProject(const std::string& project, const std::string& root);
    BOOL SetOptions(const std::string& project, const std::string& root);
    BOOL AddAdministrationData(const std::string& project, const std::string& root,
                               const std::string& text, LONG value);
    BOOL CreateNode(const std::string& project, const std::string& root, const std::string& name);
    BOOL OpenFunctionChart(const std::string& project, const std::string& root,
                           const std::string& object, LONG kind);
    BOOL DeleteObject(const std::string& project, const std::string& root,
                      const std::string& object, LONG typeNumber);
    BOOL OpenSummaryForm(const std::string& project, const std::string& root,
                         const std::string& object, LONG typeNumber);
    BOOL Convert(const std::string& project, const std::string& root, const std::string& object);
    BOOL Extract(const std::string& project, const std::string& root, const std::string& object);
    BOOL Split(const std::string& project, const std::string& root, const std::string& object);
    BOOL OpenSourceText(const std::string& project, const std::string& root,
                        const std::string& object, LONG typeNumber);
    BOOL OpenNodeStructureChart(const std::string& project, const std::string& root,
                                const std::string& node);
    BOOL OpenOnline(const std::string& project, const std::string& root, const std::string& node);
    BOOL Concatenate(const std::string& project, const std::string& root,
                     const std::string& object);
    BOOL LockUnlock(const std::string& project, const std::string& root, const std::string& object,
                    LONG typeNumber);
    BOOL OpenCommunicationConfiguration(const std::string& project, const std::string& root);
    BOOL PrintList(const std::string& project, const std::string& root, LONG kind);
    BOOL CopyObject(const std::string& sourceProject, const std::string& sourceRoot,
                    const std::string& sourceObject, const std::string& targetProject,
                    const std::string& targetRoot, const std::string& targetObject, LONG typeNumber,
                    LONG withSource);
    BOOL DeleteCA(const std::string& project, const std::string& root);
    BOOL OpenProjectSummaryForm(const std::string& project, const std::string& root);
    BOOL OpenProjectNotesText(const std::string& project, const std::string& root);
    BOOL ImportNode(const std::string& project, const std::string& root,
                    const NodeImportValues& values);
    BOOL ImportCircuit(const std::string& project, const std::string& root,
                       const CircuitImportValues& values);
    BOOL ImportTypeCircuit(const std::string& project, const std::string& root,
                           const CircuitImportValues& values);
    BOOL ShowFile(const std::string& path);
    BOOL UpdateQdlData(const std::string& project, const std::string& root, std::string& text1,
                       std::string& text2);
};
