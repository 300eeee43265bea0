#include "KBDocumentLink.h"

#include "SystemCache.h"

const CString* CKBDocInfo::NamedField(int index) const
{
    return const_cast<CKBDocInfo*>(this)->NamedField(index);
}

CString* CKBDocInfo::NamedField(int index)
{
    switch (index)
    {
    case 10:
        return &m_strDescription;
    case 12:
        return &m_strSystemName;
    case 13:
        return &m_strDefaultSystem;
    case 14:
        return &m_strLibrary;
    case 16:
        return &m_strCollection;
    case 18:
        return &m_strTaskCount;
    case 19:
        return &m_strInterval;
    case 21:
        return &m_strJob;
    case 22:
        return &m_strBlockingWaitCode;
    case 23:
        return &m_strBlockingBucket;
    default:
        return nullptr;
    }
}

CString CKBDocInfo::GetField(int index) const
{
    if (index < 0 || index >= kFieldCount || IsNumberField(index))
        return CString();
    const CString* named = NamedField(index);
    return named ? *named : m_fields[index];
}

void CKBDocInfo::SetField(int index, const CString& value)
{
    if (index < 0 || index >= kFieldCount || IsNumberField(index))
        return;
    if (CString* named = NamedField(index))
        *named = value;
    else
        m_fields[index] = value;
}

int CKBDocInfo::GetNumber(int index) const
{
    if (index == 0)
        return m_iComponentType;
    return index >= kFirstNumber && index <= kLastNumber ? m_numbers[index - kFirstNumber] : 0;
}

void CKBDocInfo::SetNumber(int index, int value)
{
    if (index == 0)
        m_iComponentType = value;
    else if (index >= kFirstNumber && index <= kLastNumber)
        m_numbers[index - kFirstNumber] = value;
}

namespace
{
KBDocumentOpener& KBOpenerSlot()
{
    static KBDocumentOpener opener;
    return opener;
}
} // namespace

void RegisterKBDocumentOpener(KBDocumentOpener opener)
{
    KBOpenerSlot() = std::move(opener);
}

KBDocumentOpener GetKBDocumentOpener()
{
    return KBOpenerSlot();
}

CKBDocInfo KBDocumentRecordFor(const CString& system, int componentType)
{
    CKBDocInfo info;
    info.m_iComponentType = componentType;
    const CString chosen = system.IsEmpty() ? CSystemCache::GetDefaultSystem(FALSE) : system;
    info.m_strSystemName = chosen;
    info.m_strDefaultSystem = chosen;
    return info;
}
