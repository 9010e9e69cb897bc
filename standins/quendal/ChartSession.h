// ChartSession.h - one connection of the tool to the chart of one object.
//
// The chart is read from disk when it is first needed (and again after the lock
// is taken, so that a holder of the lock works on what is on disk). Changes stay
// in memory until SaveODB writes the whole chart at once: symbol values set on a
// placed instance wait until StoreTC takes them into the chart; a symbol context
// built by BuildSymbolContext waits until CreateElement places it. ExitAutomation
// gives the lock back and forgets what was not saved. Every operation that fails
// throws QuendalFailure (or ChartFormatError for a file not in the form) and
// leaves the chart as it was.
#pragma once

#include "ToolLock.h"
#include "chart/ChartDocument.h"
#include "chart/ChartPaths.h"

#include "platform/File.h"
#include "platform/WinTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quendal {

// What a connection is made for.
struct Connection {
    bool HasObject() const noexcept { return !place.project.empty(); }
    ChartPlace place;
    std::string chartPath;
    std::string mode; // "N", "NS", "CI" or "TC", as the hand-over file names it
};

class ChartSession {
public:
    explicit ChartSession(Connection connection);
    ~ChartSession();
    ChartSession(const ChartSession&) = delete;
    ChartSession& operator=(const ChartSession&) = delete;

    const Connection& Connected() const noexcept { return m_connection; }
    void OpenWindow();

    // Lock and life
    void AcquireLock();
    void ExitAutomation();

    // Instances (ChartInstances.cpp)
    void FindInstance(const std::string& name, std::int16_t program, LONG& instance,
                      std::int16_t& symbolCount);
    void OpenInstance(LONG element);
    void UpdateInstanceName(LONG element, const std::string& name);
    void DeleteInstance(LONG element);
    void CreateElement(LONG context, const std::string& file, const std::string& kind,
                       const std::string& name, const std::string& item, bool sequence);
    void SetPCPageBreak(LONG element, std::int16_t kind, const std::string& value,
                        const std::string& headline);
    void InitializeTarget();
    void QueryElementKind(const std::string& element, const std::string& mode);
    void EvaluateDropLocation(LONG x, LONG y);

    // Symbols (ChartSymbols.cpp)
    void GetSymbCountForNextTC(LONG element, LONG& instance, std::int16_t& symbolCount);
    void GetNextSymbolInformation(LONG instance, std::int16_t& more);
    void SetOneSymbolValue(LONG instance, const std::string& name, const std::string& value);
    void StoreTC(LONG& instance, bool updateConnections);
    void BuildSymbolContext(const std::string& file, const std::string& kind,
                            std::int16_t& symbolCount, LONG& context);
    void DefaultSymbolValues(bool on) { m_bDefaultSymbolValues = on; }

    // The chart as a whole (ChartSession.cpp)
    void PrepareSaveODB();
    void SaveODB();
    void GenerateCode();
    void PrintDocuments();
    void VirtualConnectionsInNM(bool on);
    void KeepPCDBConnAsVirtConn(bool on);

    // What the result properties read.
    const std::string& SymbName() const noexcept { return m_strSymbName; }
    const std::string& SymbValue() const noexcept { return m_strSymbValue; }
    const std::string& InstanceText() const noexcept { return m_strInstanceText; }
    const std::string& ElementKind() const noexcept { return m_strElementKind; }
    const std::string& DropDescriptor(std::size_t index) const {
        return m_dropDescriptors.at(index);
    }

private:
    Chart& TheChart();
    void RequireObject() const; // QuendalFailure noObject for a tool started without one
    void RequireLock(const char* change) const;
    void RequireChart(ChartKind kind, const char* method) const;
    void ForgetChanges();
    Element& ElementOf(LONG handle);
    // The symbols a walk or a change sees: a context's, or an instance's with the
    // values set but not stored yet.
    std::vector<Symbol>& WorkingSymbols(LONG handle);
    // The chart or definition an element is made from, read from the project.
    Chart SourceOf(const std::string& kind, const std::string& source) const;
    std::string FileOfSource(const std::string& kind, const std::string& source) const;
    void RequireUnchangedOnDisk() const;

    Connection m_connection;
    std::optional<Chart> m_chart;
    std::string m_strLoadedText; // the file as it was when read or last saved
    std::optional<platform::FileIdentity> m_loadedIdentity; // of that file
    ToolLock m_lock;
    HWND m_window = nullptr;

    std::map<LONG, Element> m_contexts;
    LONG m_lNextContext = 0;
    std::map<LONG, std::vector<Symbol>> m_pendingSymbols;
    std::map<LONG, std::size_t> m_symbolCursors;
    std::map<LONG, std::size_t> m_instanceCursors;

    bool m_bDefaultSymbolValues = false;
    bool m_bVirtualConnections = false;
    bool m_bKeepPCDBConnections = false;

    std::string m_strSymbName;
    std::string m_strSymbValue;
    std::string m_strInstanceText;
    std::string m_strElementKind;
    std::array<std::string, 5> m_dropDescriptors;
};

} // namespace quendal
