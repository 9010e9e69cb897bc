// NotingDropTarget.h - a drop target that notes what a drag told it (key state and
// client point on entry, the effect of a drop, the dropped data in one format) and
// answers as it is told to.
#pragma once

#include "platform/DataObject.h"
#include "platform/DropTarget.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

class NotingDropTarget : public COleDropTarget {
public:
    DWORD overEffect = platform::kDropEffectCopy;
    bool throwOnEnter = false;
    std::vector<std::string> heard;
    // The format whose data a drop reads, and what it read.
    UINT droppedFormat = 0;
    std::vector<std::uint8_t> droppedBytes;

    DWORD OnDragEnter(HWND, COleDataObject*, DWORD keyState, platform::Point point) override {
        heard.push_back("enter " + std::to_string(keyState) + " " + std::to_string(point.x));
        if (throwOnEnter) {
            throw CUserException();
        }
        return platform::kDropEffectNone;
    }
    DWORD OnDragOver(HWND, COleDataObject*, DWORD, platform::Point) override {
        heard.push_back("over");
        return overEffect;
    }
    BOOL OnDrop(HWND, COleDataObject* data, DWORD effect, platform::Point) override {
        heard.push_back("drop " + std::to_string(effect));
        if (const platform::GlobalHandle block = data->GetGlobalData(droppedFormat)) {
            const platform::GlobalLockGuard locked(block);
            droppedBytes.assign(locked.Bytes().begin(), locked.Bytes().end());
            platform::GlobalRelease(block);
        }
        return TRUE;
    }
    void OnDragLeave(HWND) override { heard.push_back("leave"); }
};
