// MapRecordList.cpp - the record list made from the map's content when first asked for.
#include "mapping/MapRecordList.h"

MapRecordList& MapRecordList::operator=(CMapList records) {
    m_content.reset();
    m_list = std::move(records);
    return *this;
}

void MapRecordList::Defer(MapFileContent content) {
    m_list.clear();
    m_content = std::move(content);
}

CMapList& MapRecordList::List() {
    return const_cast<CMapList&>(std::as_const(*this).List());
}

const CMapList& MapRecordList::List() const {
    if (m_content) {
        m_list = m_content->Records();
        m_content.reset();
    }
    return m_list;
}

void MapRecordList::clear() {
    m_content.reset();
    m_list.clear();
}
