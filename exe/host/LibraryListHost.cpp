#include "LibraryListHost.h"

#include "CollectionAttributes.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"

CVantrelRPC* CLibraryListHost::GetConnection(const CString& system, IVantrelWindow* owner)
{
    // The lists are made on the user-interface thread, whose sessions are thread 0's.
    CString error;
    return CVantrelRPCMgr::GetConnection(system, owner ? owner->GetWindowHandle() : nullptr, error, 0);
}

CString CLibraryListHost::GetCollectionServicesLibrary(CVantrelRPC* session)
{
    CColSrvAttributes attributes;
    if (!GetCollectionServicesAttributes(session, attributes))
        return CString();
    CString library = attributes.m_strCurrentLibrary;
    library.Trim();
    if (library.IsEmpty())
    {
        // Between collections the default collection library is where the next one goes.
        library = attributes.m_strNextLibrary;
        library.Trim();
    }
    return library;
}
