#pragma once
// The response-time bucket boundaries of a collection's disk operations and their
// labels, read once per system, component, library and collection and kept until the
// catalogue caches are cleared. A failed read is not kept. User-interface thread.
#include "CString.h"

#include <vector>

class IVantrelWindow;

class CDiskResponseMapping
{
public:
    CString m_strKey;
    std::vector<double> m_vecCoarseBounds;
    std::vector<CString> m_vecCoarseLabels;
    std::vector<double> m_vecFineBounds;
    std::vector<CString> m_vecFineLabels;

    // Null when the collection's statement failed or found nothing.
    static const CDiskResponseMapping* GetDiskResponseMapping(const CString& system, const CString& componentCode,
                                                              const CString& library, const CString& collection,
                                                              IVantrelWindow* owner);
    // The statement of the component's collections, "" when it has none.
    static CString BuildStatement(const CString& componentCode, const CString& library, const CString& collection);
    // Labels from the bounds, when there are five coarse and ten fine ones.
    void MakeLabels(const CString& componentCode);
    static void ClearCache();
};
