#pragma once
// The records of the library lists that folders and dialogs offer (CUtil::ListLibraries),
// and what those lists ask of the host layer, which registers its half at start.
#include "CString.h"

#include <array>

class CVantrelRPC;
class IVantrelWindow;

// One library of a library list: 21 texts, made from the library name with the others
// empty and copied by value. The library lists fill the positions named here.
struct LibraryListEntry
{
    static constexpr int kTextCount = 21;
    enum Position
    {
        Library = 0,
        Status = 1, // "Old", "N/A" or ""
        AgeInMonths = 2,
        Description = 3,
        Owner = 4,
        Creator = 16,
        DiskPool = 18,
        CollectionServicesLibrary = 19
    };

    explicit LibraryListEntry(const CString& library = CString()) { m_strTexts[Library] = library; }
    const CString& Text(Position position) const { return m_strTexts[position]; }

    std::array<CString, kTextCount> m_strTexts;
};

class ILibraryListHost
{
public:
    virtual ~ILibraryListHost() = default;
    // The calling thread's program-call session of the system, owned by the window when
    // one is given; null when none can be made (the reason has been shown).
    virtual CVantrelRPC* GetConnection(const CString& system, IVantrelWindow* owner) = 0;
    // The library Collection Services collects into now, else its default collection
    // library; "" when its attributes cannot be read.
    virtual CString GetCollectionServicesLibrary(CVantrelRPC* session) = 0;
};

void SetLibraryListHost(ILibraryListHost* host);
ILibraryListHost* GetLibraryListHost();
