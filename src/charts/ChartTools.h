// ChartTools.h - what the mapping object holds of the chart commands: the client of
// the function-chart tool and the symbol values derived from the host's data, made
// with the mapping object and owned by it.
#pragma once

#include "charts/QdlAutomation.h"
#include "charts/SymbolValues.h"
#include "host/TwConnection.h"

struct ChartTools {
    explicit ChartTools(CTwConnection& host) : symbolValues(host) {}

    QdlAutomation qdl;
    CSymbolValues symbolValues;
};
