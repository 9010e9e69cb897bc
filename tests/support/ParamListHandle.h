// ParamListHandle.h - a host parameter list that frees itself.
#pragma once

#include "tw.h"

#include <memory>

struct ParamListDeleter {
    void operator()(TwParamListData* list) const { TwFreeParamList(list); }
};
using ParamListHandle = std::unique_ptr<TwParamListData, ParamListDeleter>;
