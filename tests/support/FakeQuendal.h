// FakeQuendal.h - an in-process function-chart tool for tests.
//
// Registered for the prog ids "QDL32.ODB.*" and as the binder of ".ODB" monikers,
// it answers the tool's table with the argument types the tool declares (a call with
// other types fails as a call), records every method called, and answers as the
// test tells it. Created by prog id it can open its window on the desktop.
#pragma once

#include "charts/QdlAutomation.h"
#include "platform/AutomationServer.h"
#include "platform/Desktop.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class FakeQuendal {
public:
    struct State {
        // How the tool comes into being.
        bool creatable = true;
        bool bindable = true;
        std::string windowTitle; // opened on creation by prog id; empty: none
        std::vector<std::string> createdProgIds;
        std::vector<std::string> boundPaths; // path and item, as "path!item"
        // What it answers: methods TRUE unless listed; properties as set.
        std::map<DISPID, bool> answers;
        LONG errorCode = 0;
        std::string errorReason;
        std::string listFile;
        LONG foundElement = 42;
        // Drop descriptors 1 to 5, as EvaluateDropLocation leaves them.
        std::array<std::string, 5> dropDescriptors;
        // What QueryElementKind finds in an object's file.
        std::string elementKind = "CI";
        // Answers of a method in the order of its calls, before `answers` hold.
        std::map<DISPID, std::vector<bool>> answerSeries;
        // The symbols of every context BuildSymbolContext makes (handles 900 and up),
        // walked by GetNextSymbolInformation into SymbName and SymbValue.
        std::vector<std::pair<std::string, std::string>> contextSymbols;
        std::string symbName;
        std::string symbValue;
        std::map<LONG, std::size_t> symbolCursors;
        LONG contextsBuilt = 0;
        // What it was asked: the ids of the methods, in order, and the arguments of
        // the last call of each as text, and of every call.
        std::vector<DISPID> calls;
        std::map<DISPID, std::vector<std::string>> arguments;
        std::map<DISPID, std::vector<std::vector<std::string>>> everyArguments;
    };

    FakeQuendal() {
        platform::RegisterClassFactory(
            "QDL32.ODB.*", [state = m_state, windows = m_windows](const std::string& id) {
                return Create(state, *windows, id);
            });
        platform::RegisterFileType(
            ".ODB", [state = m_state](const std::string& path, const std::string& item) {
                return Bind(state, path, item);
            });
    }
    ~FakeQuendal() {
        platform::RevokeClassFactory("QDL32.ODB.*");
        platform::RevokeFileType(".ODB");
        for (HWND window : *m_windows) {
            platform::CloseTopLevelWindow(window);
        }
    }
    FakeQuendal(const FakeQuendal&) = delete;
    FakeQuendal& operator=(const FakeQuendal&) = delete;

    State& operator*() { return *m_state; }
    State* operator->() { return m_state.get(); }

    bool Called(DISPID id) const {
        for (DISPID called : m_state->calls) {
            if (called == id) {
                return true;
            }
        }
        return false;
    }

private:
    using Q = QdlAutomation;

    static platform::DispatchPtr Create(const std::shared_ptr<State>& state,
                                        std::vector<HWND>& windows, const std::string& progId) {
        if (!state->creatable) {
            return nullptr;
        }
        state->createdProgIds.push_back(progId);
        if (!state->windowTitle.empty()) {
            windows.push_back(platform::OpenTopLevelWindow(state->windowTitle));
        }
        return std::make_shared<platform::TableDispatch>(Table(state));
    }

    static platform::DispatchPtr Bind(const std::shared_ptr<State>& state, const std::string& path,
                                      const std::string& item) {
        if (!state->bindable) {
            return nullptr;
        }
        state->boundPaths.push_back(path + "!" + item);
        return std::make_shared<platform::TableDispatch>(Table(state));
    }

    static std::string Text(const platform::Variant& arg) {
        using platform::VarType;
        switch (arg.Type()) {
        case VarType::string:
        case VarType::refString:
            return arg.AsString();
        case VarType::i2:
        case VarType::refI2:
            return std::to_string(arg.AsShort());
        case VarType::i4:
        case VarType::refI4:
            return std::to_string(arg.AsLong());
        case VarType::boolean:
        case VarType::refBoolean:
            return arg.AsBool() ? "true" : "false";
        case VarType::empty:
            break;
        }
        return {};
    }

    // The next symbol of a context: more 1 with its name and value, then 0 with
    // empty texts, and the walk starts over.
    static void NextSymbol(State& state, LONG handle, std::int16_t& more) {
        std::size_t& cursor = state.symbolCursors[handle];
        more = cursor < state.contextSymbols.size() ? 1 : 0;
        state.symbName = more != 0 ? state.contextSymbols[cursor].first : "";
        state.symbValue = more != 0 ? state.contextSymbols[cursor].second : "";
        cursor = more != 0 ? cursor + 1 : 0;
    }

    static std::vector<platform::DispatchMember> Table(const std::shared_ptr<State>& state) {
        using platform::Variant;
        using platform::VarType;
        using namespace platform::paramtypes;
        std::vector<platform::DispatchMember> members;
        auto method = [&](DISPID id, const char* name, std::vector<VarType> params) {
            members.push_back({id, name, DISPATCH_METHOD, std::move(params),
                               [state, id](std::vector<Variant>& args) {
                                   state->calls.push_back(id);
                                   auto& text = state->arguments[id];
                                   text.clear();
                                   for (const Variant& arg : args) {
                                       text.push_back(Text(arg));
                                   }
                                   state->everyArguments[id].push_back(text);
                                   if (id == Q::idFindInstance) {
                                       args[2].RefLong() = state->foundElement;
                                       args[3].RefShort() = 3;
                                   }
                                   if (id == Q::idBuildSymbolContext) {
                                       args[2].RefShort() =
                                           static_cast<std::int16_t>(state->contextSymbols.size());
                                       args[3].RefLong() = 900 + state->contextsBuilt++;
                                   }
                                   if (id == Q::idGetNextSymbolInformation) {
                                       NextSymbol(*state, args[0].AsLong(), args[1].RefShort());
                                   }
                                   auto& series = state->answerSeries[id];
                                   if (!series.empty()) {
                                       const bool next = series.front();
                                       series.erase(series.begin());
                                       return Variant::Bool(next);
                                   }
                                   const auto answer = state->answers.find(id);
                                   return Variant::Bool(answer == state->answers.end() ||
                                                        answer->second);
                               }});
        };
        auto text = [&](DISPID id, const char* name, std::string State::*field) {
            members.push_back(
                {id, name, DISPATCH_PROPERTYGET, {}, [state, field](std::vector<Variant>&) {
                     return Variant::String((*state).*field);
                 }});
        };
        members.push_back(
            {Q::idErrorCode, "ErrorCode", DISPATCH_PROPERTYGET, {}, [state](std::vector<Variant>&) {
                 return Variant::Long(state->errorCode);
             }});
        text(Q::idErrorReason, "ErrorReason", &State::errorReason);
        text(Q::idSymbName, "SymbName", &State::symbName);
        text(Q::idSymbValue, "SymbValue", &State::symbValue);
        text(Q::idElementKind, "ElementKind", &State::elementKind);
        text(Q::idListFile, "ListFile", &State::listFile);
        for (DISPID number = 0; number < 5; ++number) {
            members.push_back({Q::idFirstDropDescriptor + number,
                               "DropDescriptor",
                               DISPATCH_PROPERTYGET,
                               {},
                               [state, number](std::vector<Variant>&) {
                                   return Variant::String(
                                       state->dropDescriptors[static_cast<std::size_t>(number)]);
                               }});
        }
        method(Q::idPrintDocuments, "PrintDocuments", {});
        method(Q::idInitializeTarget, "InitializeTarget", {});
        method(Q::idGenerateCode, "GenerateCode", {});
        method(Q::idGetSymbCountForNextTC, "GetSymbCountForNextTC", {L, RL, RI});
        method(Q::idGetNextSymbolInformation, "GetNextSymbolInformation", {L, RI});
        method(Q::idSetOneSymbolValue, "SetOneSymbolValue", {L, S, S});
        method(Q::idStoreTC, "StoreTC", {RL, B});
        method(Q::idSaveODB, "SaveODB", {});
        method(Q::idCreateElement, "CreateElement", {L, S, S, S, S, S, S, B, S, B});
        method(Q::idBuildSymbolContext, "BuildSymbolContext", {S, S, RI, RL});
        method(Q::idFindInstance, "FindInstance", {S, I, RL, RI});
        method(Q::idDeleteInstance, "DeleteInstance", {L});
        method(Q::idEvaluateDropLocation, "EvaluateDropLocation", {L, L});
        method(Q::idUpdateInstanceName, "UpdateInstanceName", {L, S});
        method(Q::idOpenInstance, "OpenInstance", {L});
        method(Q::idPrepareSaveODB, "PrepareSaveODB", {});
        method(Q::idVirtualConnectionsInNM, "VirtualConnectionsInNM", {B});
        method(Q::idKeepPCDBConnAsVirtConn, "KeepPCDBConnAsVirtConn", {B});
        method(Q::idQueryElementKind, "QueryElementKind", {S, S});
        method(Q::idAcquireLock, "AcquireLock", {});
        method(Q::idExitAutomation, "ExitAutomation", {});
        method(Q::idDefaultSymbolValues, "DefaultSymbolValues", {B});
        method(Q::idSetPCPageBreak, "SetPCPageBreak", {L, I, S, S});
        return members;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
    // The windows it opened, closed when the fake goes, whatever the test did to
    // the state.
    std::shared_ptr<std::vector<HWND>> m_windows = std::make_shared<std::vector<HWND>>();
};
