#pragma once
// The connection dialogs as the connection list opens them. The dialogs register their
// runner at start; without one a dialog answers IDCANCEL and nothing changes.
#include "CString.h"
#include "Win32Types.h"

class CWnd;

class IConnectionDialogs
{
public:
    virtual ~IConnectionDialogs() = default;
    // The add-connection dialog; an empty system adds, else edits that system.
    virtual INT_PTR RunAddConnection(const CString& system, CWnd* view) = 0;
    // The change-environment dialog.
    virtual INT_PTR RunChangeEnvironment(CWnd* view) = 0;
};

void SetConnectionDialogs(IConnectionDialogs* dialogs);
IConnectionDialogs* GetConnectionDialogs();
