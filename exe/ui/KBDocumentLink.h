#pragma once
// What a window hands the knowledge base when it is saved there: the document's record,
// and the opener of the knowledge base's document dialog, which that subsystem registers
// at start. User-interface thread only.
#include "CString.h"

#include <functional>

class CWnd;

// The record has 62 fields by index; fields 0 and 41 to 44 are numbers, the others texts.
// The named members are the fields they stand for: 0 the kind (m_iComponentType), 10 the
// description, 12 the system, 13 the default system, 14 the library, 16 the collection,
// 18 the task count, 19 the interval, 21 the job, 22 the blocking wait code and 23 its
// bucket.
struct CKBDocInfo
{
    static constexpr int kFieldCount = 62;
    static constexpr int kFirstNumber = 41;
    static constexpr int kLastNumber = 44;

    // A text field; "" for a number field or an index outside the record.
    CString GetField(int index) const;
    // Ignored for a number field or an index outside the record.
    void SetField(int index, const CString& value);
    // A number field (0, 41 to 44); 0 for any other index.
    int GetNumber(int index) const;
    void SetNumber(int index, int value);
    static bool IsNumberField(int index) { return index == 0 || (index >= kFirstNumber && index <= kLastNumber); }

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

private:
    // The named member that holds a text field, null for the others.
    const CString* NamedField(int index) const;
    CString* NamedField(int index);
    CString m_fields[kFieldCount];
    int m_numbers[kLastNumber - kFirstNumber + 1] = {};
};

// Opens the document dialog for the record, owned by the window; the dialog lives on.
// The mode: 0 an existing document, 1 a duplicate, 2 a new one.
using KBDocumentOpener = std::function<void(CWnd* owner, const CKBDocInfo& info, int mode)>;
void RegisterKBDocumentOpener(KBDocumentOpener opener);
// A new document's record for a window's copy: its kind, its system (or the default one)
// as the content's and the connection's system.
CKBDocInfo KBDocumentRecordFor(const CString& system, int componentType);
KBDocumentOpener GetKBDocumentOpener();
