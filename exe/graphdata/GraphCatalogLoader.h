#pragma once
// The graph catalogue loader: one graph of QAZKMGPH (with its alternate parameters from
// QAZKMALTGPH) as a graph definition the caller owns. Product graphs are cached as
// masters until the cache is freed; user-defined graphs are read every time.
// User-interface thread only.
#include "CString.h"

class CGraphField;
class CVantrelGraphDefinition;
class IVantrelWindow;
struct CReportCatalogEntry;

// Null without an owner window, for a graph id or release that is not a whole number, or
// when the catalogue statement fails. Writes the entry's parameter lists, its texts with
// the parameters put in, and an empty alternate id as "0".
CVantrelGraphDefinition* LoadGraphDefinition(IVantrelWindow* owner, const CString& dataSource,
                                             CReportCatalogEntry& entry);
// A named field without a description takes its column description, or the entry's
// field-layout text (m_strObjectText: name 30, description 100, colour 20, palette 10).
void FillFieldDescription(CGraphField& field, const CReportCatalogEntry& entry);
void RemoveCachedGraphDefinition(const CString& prefix, const CReportCatalogEntry& entry);
void FreeGraphDefinitionCache();
inline void ClearGraphDefinitionCache()
{
    FreeGraphDefinitionCache();
}
size_t CachedGraphDefinitionCount();
