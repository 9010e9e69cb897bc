// NotingDropTarget.h - a drop target that notes what a drag told it (key state and
// client point on entry, the effect of a drop) and answers as it is told to.
#pragma once

#include "platform/DropTarget.h"
#include "platform/Exceptions.h"

#include <string>
#include <vector>

class NotingDropTarget : public COleDropTarget {
public:
    DWORD overEffect = platform::kDropEffectCopy;
    bool throwOnEnter = false;
    std::vector<std::string> heard;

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
    BOOL OnDrop(HWND, COleDataObject*, DWORD effect, platform::Point) override {
        heard.push_back("drop " + std::to_string(effect));
        return TRUE;
    }
    void OnDragLeave(HWND) override { heard.push_back("leave"); }
};
