#pragma once
// What a collection's status-flags text says: which files are present, whether it can be
// analysed, and whether it was summarised, sanitized or converted. The collector families
// decode their own flags in subclasses; the base keeps the record and the common texts.
#include "CString.h"
#include "Win32Types.h"

class CFolderCollectionFlags
{
public:
    static constexpr DWORD kSignature = 0x464F4C44;
    static constexpr DWORD kDestroyedSignature = 0xDEADBEEF;
    static constexpr int kFlagsLength = 256;

    CFolderCollectionFlags();
    CFolderCollectionFlags(const CFolderCollectionFlags& other);
    CFolderCollectionFlags& operator=(const CFolderCollectionFlags&) = delete;
    virtual ~CFolderCollectionFlags();

    // The object is alive and signed; safe on freed pointers.
    static bool IsValidFlags(const CFolderCollectionFlags* flags);

    virtual void SetFlags(const CString& flags, const CString& release, const CString& collection);
    // The trace collector's own set: the texts and the collection type (-1: not given). The
    // others store the texts as SetFlags does.
    virtual void ParseFlags(const CString& flags, const CString& release, const CString& collection, int type)
    {
        (void)type;
        SetFlags(flags, release, collection);
    }
    // The trace collector's option letters; empty for the others.
    virtual CString GetOptionLetters() { return CString(); }
    virtual CString GetReportVersions() { return CString(); }
    virtual CString GetStatusText();
    virtual CString GetStatusExplanation();
    virtual CString GetAnalysesRun() { return CString(); }
    virtual CString GetAnalysesDescription() { return CString(); }

    // The flag field at the 0-based position is "1".
    bool IsFlagSet(int position) const;

    DWORD m_lSignature = kSignature;
    CString m_strFlags;
    CString m_strVRM;
    BOOL m_bReady = FALSE;
    BOOL m_bFilesMissing = FALSE;
    BOOL m_bSanitized = FALSE;
    BOOL m_bSummarized = FALSE;
    BOOL m_bConverted = FALSE;
    BOOL m_bNameStartsWithR = FALSE;
    CString m_strMissingFiles;
    CString m_strExtraReportVersions;
    CString m_strCollectionName;
};
