#pragma once
// The host half of the library lists: the session of a system and the library that
// Collection Services collects into. Registered at start.
#include "LibraryLists.h"

class CLibraryListHost : public ILibraryListHost
{
public:
    CVantrelRPC* GetConnection(const CString& system, IVantrelWindow* owner) override;
    CString GetCollectionServicesLibrary(CVantrelRPC* session) override;
};
