#pragma once
// What the knowledge base's and the requests' lists and rows share: their bookmark texts and
// titles, and a list's name with its filters.
#include "CString.h"

class CFolder;

// A list's bookmark text; title: the component's name, the system and the list's name up
// to its first "(".
CString KBListViewInfo(CFolder& list, int componentType, const char* componentCode, int folderType, int view,
                       CString& title);
// A row's bookmark text under its list's (empty when the list has none); title: the
// component's name, " Doc - ", the system and the row's document id.
CString KBRowViewInfo(CFolder& row, int componentType, const char* componentCode, CString& title);
// The name, then when a filter is set ": " and each set filter followed by a blank.
CString NameWithFilters(const CString& name, const CString& descriptionFilter, const CString& documentFilter);
