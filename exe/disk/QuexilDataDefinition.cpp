#include "QuexilDataDefinition.h"

#include "CWnd.h"
#include "VantrelWindow.h"

#include <new>

IMPLEMENT_DYNCREATE(CQuexilDataDefinition, CVantrelQueryDefinition)

namespace
{
CWnd* OwnerWnd(IVantrelWindow* owner)
{
    return dynamic_cast<CWnd*>(owner);
}

CWnd* SourceOwner(CVantrelQueryDefinition* source)
{
    auto* disk = dynamic_cast<CQuexilDataDefinition*>(source);
    return disk ? disk->WizData().GetOwnerWnd() : nullptr;
}

CString SourceSystem(CVantrelQueryDefinition* source)
{
    auto* disk = dynamic_cast<CQuexilDataDefinition*>(source);
    return disk ? disk->WizData().m_strSystem : CString();
}
} // namespace

CQuexilDataDefinition::CQuexilDataDefinition() : m_wizData(nullptr, CString(), CQXStrWizData::kDefaultLibrary, FALSE)
{
    m_iComponentType = kComponentType;
}

CQuexilDataDefinition::CQuexilDataDefinition(IVantrelWindow* owner)
    : CVantrelQueryDefinition(owner), m_wizData(OwnerWnd(owner), CString(), CQXStrWizData::kDefaultLibrary, FALSE)
{
    m_iComponentType = kComponentType;
}

CQuexilDataDefinition::CQuexilDataDefinition(IVantrelWindow* owner, const CString& system, const CString& library,
                                             const CString& file, const CString& member)
    : CVantrelQueryDefinition(system, library, file, member),
      m_wizData(OwnerWnd(owner), CString(), CQXStrWizData::kDefaultLibrary, FALSE)
{
    SetOwnerWnd(owner);
    m_iComponentType = kComponentType;
}

CQuexilDataDefinition::CQuexilDataDefinition(CVantrelQueryDefinition* source)
    : CVantrelQueryDefinition(source),
      m_wizData(SourceOwner(source), SourceSystem(source), CQXStrWizData::kDefaultLibrary, FALSE)
{
    m_iComponentType = kComponentType;
    if (auto* disk = dynamic_cast<CQuexilDataDefinition*>(source))
        m_wizData.AssignFrom(disk->m_wizData);
}

CQuexilDataDefinition::~CQuexilDataDefinition() = default;

CQuexilDataDefinition* CQuexilDataDefinition::Clone()
{
    return new (std::nothrow) CQuexilDataDefinition(this);
}

void CQuexilDataDefinition::SetWizData(const CQXStrWizData& other)
{
    m_wizData.AssignFrom(other);
}

BOOL CQuexilDataDefinition::PrepareDefinition()
{
    if (!CVantrelQueryDefinition::PrepareDefinition())
        return FALSE;
    SetASPSelection("<<DSASP>>");
    return TRUE;
}

CString CQuexilDataDefinition::FormatTitle(const CString& format, CVirtualDataManager* manager)
{
    CString title = CVantrelQueryDefinition::FormatTitle(format, manager);
    const CString asp = GetParameterValue("<<DSASP>>");
    if (!asp.IsEmpty())
        title.Replace("<<DSASP>>", asp);
    title.Replace("<<STUNITNUM>>", m_strObjValue);
    title.Replace("<<DEVRNAM>>", m_strObjValue);
    return title;
}
