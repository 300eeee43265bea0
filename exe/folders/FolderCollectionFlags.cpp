#include "FolderCollectionFlags.h"

#include "FolderLiveness.h"

CFolderCollectionFlags::CFolderCollectionFlags()
{
    CFolderLiveness::Enter(this);
}

CFolderCollectionFlags::CFolderCollectionFlags(const CFolderCollectionFlags& other)
    : m_bReady(other.m_bReady), m_bFilesMissing(other.m_bFilesMissing), m_bSanitized(other.m_bSanitized),
      m_bSummarized(other.m_bSummarized), m_bConverted(other.m_bConverted),
      m_bNameStartsWithR(other.m_bNameStartsWithR), m_strMissingFiles(other.m_strMissingFiles)
{
    CFolderLiveness::Enter(this);
}

CFolderCollectionFlags::~CFolderCollectionFlags()
{
    m_lSignature = kDestroyedSignature;
    CFolderLiveness::Leave(this);
}

bool CFolderCollectionFlags::IsValidFlags(const CFolderCollectionFlags* flags)
{
    return CFolderLiveness::IsAlive(flags) && flags->m_lSignature == kSignature;
}

void CFolderCollectionFlags::SetFlags(const CString& flags, const CString& release, const CString& collection)
{
    m_strFlags = flags;
    m_strVRM = release;
    m_strCollectionName = collection;
    m_bNameStartsWithR = collection.Left(1) == "R" ? TRUE : FALSE;
}

bool CFolderCollectionFlags::IsFlagSet(int position) const
{
    return position >= 0 && position < m_strFlags.GetLength() && m_strFlags[position] == QLatin1Char('1');
}

CString CFolderCollectionFlags::GetStatusText()
{
    m_bFilesMissing = m_strMissingFiles.IsEmpty() ? FALSE : TRUE;
    if (m_strMissingFiles.Right(2) == ", ")
        m_strMissingFiles = m_strMissingFiles.Left(m_strMissingFiles.GetLength() - 2);
    CString text;
    if (m_bConverted)
        text += "WARNING: DATA CONVERTED - ";
    if (m_bSanitized)
        text += "SANITIZED - ";
    if (m_bFilesMissing)
    {
        if (m_strFlags.Left(2) == "-1")
            text += "NOT FOUND";
        else
            text += (m_bReady ? "Ready - Missing: " : "CRITICAL FILES MISSING: ") + m_strMissingFiles;
    }
    else
        text += "Ready";
    return text;
}

CString CFolderCollectionFlags::GetStatusExplanation()
{
    CString text;
    if (m_bConverted)
        text += "The files in this collection have been converted from the original release to a newer release.  "
                "This can cause problems and is NOT guaranteed to work properly in all situations.\n";
    if (m_bSanitized)
        text += "This collection has been modified by the Change sensitive user data analysis and does NOT match "
                "the data originally collected.  \n";
    if (m_bReady && m_bFilesMissing)
        text += "Files are missing or empty and related graphs and reports will either not be available or won't "
                "work.\n";
    if (!m_bReady)
        text += "CRITICAL FILES are missing or empty.  You will be uanable to run analyses and most graphs and "
                "reports won't work.\n";
    return text;
}
