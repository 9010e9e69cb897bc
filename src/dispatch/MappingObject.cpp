// MappingObject.cpp - the mapping object's life. It is made here, above the workers,
// because it holds objects of the chart commands (the tool's client, the symbol
// values, the drop handler) that the layer it is declared in only names.
#include "mapping/VRNIMapping.h"

#include "charts/ChartTools.h"
#include "charts/DropHandler.h"
#include "mapping/MapIndex.h"

CVRNIMapping::CVRNIMapping()
    : m_pChartTools(std::make_unique<ChartTools>(m_Host)), m_IQDL(m_pChartTools->qdl),
      m_SymbolValues(m_pChartTools->symbolValues) {}

// Frees the records, or the content they were not made from; the host connection is
// closed by the session's end, not here. A drop handler still registered goes with the object,
// so that no chart window keeps one whose session is gone.
CVRNIMapping::~CVRNIMapping() {
    ForgetMapIndex();
    m_MapList.clear();
}
