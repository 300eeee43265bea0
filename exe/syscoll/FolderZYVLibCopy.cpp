// The library command that copies every collection of a library into a library of its own.
#include "FolderZYVLib.h"

#include "FolderZYVCol.h"
#include "HostApiWrappers.h"
#include "TextHelpers.h"

bool CFolderZYVLib::CopyOnePerLibrary()
{
    const int children = GetChildCount();
    if (children < 2)
        return false;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return false;
    if (children < 4)
    {
        SetMessage("The library must contain 2 or more collections in order to use this option.", 2);
        return false;
    }
    const int digits = children < 10 ? 1 : children < 100 ? 2 : 3;
    const int end = digits == 1 ? 10 : digits == 2 ? 100 : 1000;
    CString name = GetLibraryName();
    name.Trim();
    const CString prefix = name.Left(10 - digits);
    auto candidate = [&](int n) { return prefix + CString::Formatted("%0*d", digits, n); };
    int n = 1;
    for (int i = 0; i < children; ++i)
    {
        auto* collection = dynamic_cast<CFolderZYVCol*>(GetChild(i));
        if (!collection)
            continue;
        while (n < end && LibraryExists(session, candidate(n)))
            ++n;
        // An existing library would take the copy beside what it holds already.
        if (n >= end)
        {
            SetMessage("No free library name is left to copy collection " + collection->m_strCollectionName +
                           " into; it was skipped.",
                       2);
            continue;
        }
        const CString library = candidate(n++);
        if (CreateLibrary_CRTLIB(session, library, "1", FALSE, nullptr))
            collection->CopyCollection(library, collection->m_strCollectionName, 0, 0);
    }
    return true;
}
