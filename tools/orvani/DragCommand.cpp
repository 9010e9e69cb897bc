// DragCommand.cpp - `orvani drag`: a person drags host objects from the structure
// tree onto the open function chart of a node, as the host lets them: the chart is
// opened (EOVRNOpen, view NODE_FUNCTION_CHART, which puts the library's drop handler
// on the chart window), the objects' structure aspects are put into a
// "KPL_TRANSFER_INFO" block, and the drag enters the chart window at a point with
// the keys held, moves over it once and is dropped there (or taken away again).
#include "Commands.h"

#include "HostAspects.h"
#include "HostCaller.h"
#include "HostProject.h"
#include "NotDoneWatch.h"
#include "ProjectMap.h"
#include "Suite.h"
#include "charts/TransferInfoBlock.h"
#include "platform/AsciiText.h"
#include "platform/DataObject.h"
#include "platform/DropTarget.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <optional>

namespace {

// The host's own aspect of every object in its structure tree: what a drag carries.
constexpr const char* kStructureAspect = "EO Structure Aspect";

struct DragArguments {
    std::string node;
    std::string at;
    bool shift = false;
    bool control = false;
    bool leave = false;
    std::vector<std::string> objects;
};

platform::Point PointOf(const std::string& text) {
    long x = 0;
    long y = 0;
    char comma = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%ld%c%ld%c", &x, &comma, &y, &rest) != 3 || comma != ',' ||
        x < 0 || y < 0 || x > 100000 || y > 100000) {
        throw UsageError("--at wants X,Y with two numbers from 0 to 100000, not \"" + text + "\"");
    }
    return {static_cast<LONG>(x), static_cast<LONG>(y)};
}

// The structure aspect of an object, made when the object has none yet.
TwLong StructureAspect(tarnway::HostDatabase& db, TwLong projectId, TwLong objectId) {
    const TwLong type = db.AddAspectType("EOORV", "STRUCTURE", "Structure", kStructureAspect);
    for (const tarnway::AspectRow& aspect : db.Aspects(projectId)) {
        if (aspect.objectId == objectId && aspect.typeId == type) {
            return aspect.id;
        }
    }
    return db.AddAspect({type, objectId, "", "", kStructureAspect});
}

// The block the host's structure tree offers for the dragged objects: per object its
// name and its structure aspect (value 1); the fields the library does not read
// are empty or zero.
std::vector<std::uint8_t>
TransferBlock(const std::vector<std::pair<std::string, TwLong>>& objects) {
    std::vector<TransferItem> items;
    for (const auto& [name, structureAspect] : objects) {
        TransferItem item;
        item.texts[0] = name;
        item.lValue1 = static_cast<LONG>(structureAspect);
        items.push_back(std::move(item));
    }
    return WriteTransferBlock(items);
}

const char* EffectWord(DWORD effect) {
    return effect == platform::kDropEffectNone ? "none" : "copy";
}

int Drag(const CommandContext& context, const DragArguments& arguments) {
    const platform::Point at = PointOf(arguments.at);
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    AnnounceProject(suite, project.Name());
    const CMapList map = ReadProjectMap(suite.Settings(), project.Name());
    const auto node = std::find_if(map.begin(), map.end(), [&](const auto& record) {
        return record->m_lAspTypeNo == 1 && record->m_strName == arguments.node;
    });
    if (node == map.end()) {
        throw Refusal("project " + project.Name() + " has no node " + arguments.node +
                      " (its Varnel names: orvani map show)");
    }
    std::vector<std::pair<std::string, TwLong>> dragged;
    for (const std::string& name : arguments.objects) {
        dragged.emplace_back(
            name, StructureAspect(project.Database(), project.Id(), project.Object(name).id));
    }
    COleDataObject data;
    data.SetGlobalData(platform::RegisterClipboardFormatName("KPL_TRANSFER_INFO"),
                       TransferBlock(dragged));

    HostCaller caller(suite, project.Name());
    const bool opened =
        caller.Call("EOVRNOpen", {"ASPTYPEID:=" + std::to_string((*node)->m_lAspTypeId),
                                  "ASPINSTID:=" + std::to_string((*node)->m_lAspInstId),
                                  "VIEWNAME=NODE_FUNCTION_CHART"});
    std::cout << "EOVRNOpen (NODE_FUNCTION_CHART of " << arguments.node
              << "): " << (opened ? "TRUE" : "FALSE") << std::endl;
    const std::string title =
        "Quendal - Node: " + platform::AsciiUpperCase(project.Name() + "/" + arguments.node);
    const HWND chart = platform::FindTopLevelWindow(title);
    if (!opened || chart == nullptr) {
        std::cout << "no chart window \"" << title << "\" to drag onto\n";
        caller.EndSession();
        return kFalse;
    }
    const DWORD keyState = platform::kKeyLeftButton | (arguments.shift ? platform::kKeyShift : 0) |
                           (arguments.control ? platform::kKeyControl : 0);
    // Said before the drag: the boxes of the drop come while it runs.
    std::cout << "drag enters " << title << " at " << at.x << "," << at.y << " with key state "
              << keyState << std::endl;
    std::optional<unsigned> notDone;
    platform::DragOutcome outcome;
    {
        const NotDoneWatch watch;
        outcome = platform::DragOverWindow(chart, data, keyState, at,
                                           arguments.leave ? platform::DragEnd::leave
                                                           : platform::DragEnd::drop);
        notDone = watch.NotDone();
    }
    caller.EndSession();
    if (!outcome.targetFound) {
        std::cout << "the chart window has no drop target\n";
        return kFalse;
    }
    std::cout << "over the chart: " << EffectWord(outcome.overEffect) << "\n";
    if (!outcome.dropped) {
        std::cout << (arguments.leave ? "taken away again" : "not dropped: the chart refused it")
                  << "\n";
        return arguments.leave && outcome.overEffect != platform::kDropEffectNone ? kTrue : kFalse;
    }
    std::cout << "OnDrop: " << (outcome.dropResult ? "TRUE" : "FALSE") << "\n";
    if (outcome.dropResult && notDone) {
        std::cout << "but nothing was inserted (message #" << *notDone << ")\n";
        return kFalse;
    }
    return outcome.dropResult ? kTrue : kFalse;
}

} // namespace

void AddDragCommand(CLI::App& app, CommandContext& context) {
    auto arguments = std::make_shared<DragArguments>();
    auto* drag = WithExample(
        app.add_subcommand("drag", "drag host objects from the structure tree onto the function "
                                   "chart of a node, as a person does in the host"),
        "orvani drag --node PUMP --at 150,40 BELT FAN MIXER",
        "The chart is opened (EOVRNOpen, view NODE_FUNCTION_CHART), the drag enters it at X,Y "
        "with the keys held, moves over it and is dropped (or taken away with --leave). "
        "Quendal makes each PC program a column 100 points wide: x = 150 is PC2.");
    drag->add_option("--node", arguments->node, "the node whose chart is opened")->required();
    drag->add_option("--at", arguments->at, "the point of the chart, X,Y")->required();
    drag->add_flag("--shift", arguments->shift, "hold the shift key");
    drag->add_flag("--ctrl", arguments->control, "hold the control key");
    drag->add_flag("--leave", arguments->leave, "take the drag away instead of dropping it");
    drag->add_option("OBJECT", arguments->objects, "the dragged objects, by name")->required();
    drag->callback([&context, arguments] {
        try {
            context.exitCode = Drag(context, *arguments);
        } catch (const UsageError& e) {
            std::cerr << "orvani: " << e.what() << "\n";
            context.exitCode = kUsage;
        }
    });
}
