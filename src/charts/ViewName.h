// ViewName.h - whether a host view name is the view of a string resource.
#pragma once

#include "common/Message.h"

#include <string>

inline bool IsView(const std::string& view, UINT id) {
    return view == GLoadString(id);
}
