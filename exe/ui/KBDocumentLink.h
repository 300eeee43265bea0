#pragma once
// What a window hands the knowledge base when it is saved there: the document's record,
// and the opener of the knowledge base's document dialog, which that subsystem registers
// at start. User-interface thread only.
#include "CString.h"

#include <functional>

class CWnd;

struct CKBDocInfo
{
    CString m_strDefaultSystem;
    CString m_strDescription;
    CString m_strSystemName;
    CString m_strLibrary;
    CString m_strCollection;
    CString m_strCreatedOnVRM;
    int m_iComponentType = 11;
    // A job-wait situation's document: the thread, interval and blocking wait it is about.
    CString m_strTaskCount;
    CString m_strInterval;
    CString m_strJob;
    CString m_strBlockingWaitCode;
    CString m_strBlockingBucket;
};

// Opens the document dialog for the record, owned by the window; the dialog lives on.
using KBDocumentOpener = std::function<void(CWnd* owner, const CKBDocInfo& info)>;
void RegisterKBDocumentOpener(KBDocumentOpener opener);
KBDocumentOpener GetKBDocumentOpener();
