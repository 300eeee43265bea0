// The library command that copies every collection of a library into a library of its own.
#include "FolderLib.h"

#include "FolderCollection.h"
#include "HostApiWrappers.h"

bool CFolderLib::CopyEachCollectionToOwnLibrary()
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
    const int largest = digits == 1 ? 9 : digits == 2 ? 99 : 999;
    CString name = GetLibraryName();
    name.Trim();
    const CString prefix = name.Left(10 - digits);
    auto candidate = [&](int n) { return prefix + CString::Formatted("%0*d", digits, n); };
    // The counter carries over: a library made for one collection exists for the next one's
    // search, and a library that could not be made is tried again.
    int n = 1;
    for (int i = 0; i < children; ++i)
    {
        auto* collection = dynamic_cast<CFolderCollection*>(GetChild(i));
        if (!collection)
            continue;
        while (n <= largest && LibraryExists(session, candidate(n)))
            ++n;
        // A number past the digit count would make a name longer than a library name.
        if (n > largest)
        {
            SetMessage("No free library name is left to copy collection " + collection->m_strCollectionName +
                           " into; it was skipped.",
                       2);
            continue;
        }
        const CString library = candidate(n);
        if (CreateLibrary_CRTLIB(session, library, "1", FALSE, GetOwnerWindow()))
            collection->CopyCollection(library, collection->m_strCollectionName, 0, 0);
    }
    return true;
}
