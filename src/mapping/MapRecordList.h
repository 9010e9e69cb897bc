// MapRecordList.h - the mapping object's records: a list of them, made from the map's
// content only when something asks for the list. A session that reads the map and
// looks up one aspect so neither builds nor frees a record per entry.
//
// It answers as the list it stands for: every member of the list's own is here, and
// the object is the list wherever a CMapList is taken. Until then the records are the
// checked content of the file they were read from; size() and empty() answer from it.
#pragma once

#include "mapping/MapFileContent.h"
#include "mapping/MapParam.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

class MapRecordList {
public:
    using value_type = CMapList::value_type;
    using size_type = CMapList::size_type;
    using reference = CMapList::reference;
    using const_reference = CMapList::const_reference;
    using iterator = CMapList::iterator;
    using const_iterator = CMapList::const_iterator;
    using reverse_iterator = CMapList::reverse_iterator;
    using const_reverse_iterator = CMapList::const_reverse_iterator;

    MapRecordList() = default;
    MapRecordList& operator=(CMapList records);

    // The records become those of `content`; the list is made from it when asked for.
    void Defer(MapFileContent content);
    // The content the records still are, or nothing once the list is made.
    const MapFileContent* Deferred() const { return m_content ? &*m_content : nullptr; }

    CMapList& List();
    const CMapList& List() const;
    operator CMapList&() { return List(); }
    operator const CMapList&() const { return List(); }

    size_type size() const { return m_content ? m_content->Count() : m_list.size(); }
    bool empty() const { return size() == 0; }
    void clear();

    iterator begin() { return List().begin(); }
    iterator end() { return List().end(); }
    const_iterator begin() const { return List().begin(); }
    const_iterator end() const { return List().end(); }
    const_iterator cbegin() const { return List().cbegin(); }
    const_iterator cend() const { return List().cend(); }
    reverse_iterator rbegin() { return List().rbegin(); }
    reverse_iterator rend() { return List().rend(); }
    const_reverse_iterator rbegin() const { return List().rbegin(); }
    const_reverse_iterator rend() const { return List().rend(); }

    reference front() { return List().front(); }
    reference back() { return List().back(); }
    const_reference front() const { return List().front(); }
    const_reference back() const { return List().back(); }

    void push_back(value_type record) { List().push_back(std::move(record)); }
    void push_front(value_type record) { List().push_front(std::move(record)); }
    template <typename... Args> reference emplace_back(Args&&... args) {
        return List().emplace_back(std::forward<Args>(args)...);
    }
    void pop_back() { List().pop_back(); }
    void pop_front() { List().pop_front(); }
    iterator insert(const_iterator position, value_type record) {
        return List().insert(position, std::move(record));
    }
    iterator erase(const_iterator position) { return List().erase(position); }
    iterator erase(const_iterator first, const_iterator last) { return List().erase(first, last); }
    template <typename Predicate> size_type remove_if(Predicate predicate) {
        return List().remove_if(predicate);
    }

private:
    // Made on first use from the content, which it then replaces; both change in
    // const look-ups, which see the same records either way.
    mutable CMapList m_list;
    mutable std::optional<MapFileContent> m_content;
};
