#include "CatalogueCodeTexts.h"

#include "CodeLookups.h"
#include "CodeTexts.h"

void CCatalogueCodeTexts::Install()
{
    static CCatalogueCodeTexts texts;
    SetCodeTextLookups(&texts);
}

CString CCatalogueCodeTexts::LookupJobTypeText(const CString& code)
{
    return JobTypeCodeText(code);
}

CString CCatalogueCodeTexts::LookupJobSubtypeText(const CString& code)
{
    return JobSubtypeText(code);
}

CString CCatalogueCodeTexts::LookupJobStatusFlagText(const CString& code)
{
    return JobIntervalStatusText(code);
}

CString CCatalogueCodeTexts::LookupTaskTypeText(const CString& code)
{
    return TaskTypeText(code);
}

CString CCatalogueCodeTexts::LookupJvmFlagText(const CString& code)
{
    return JvmStateText(code);
}

CString CCatalogueCodeTexts::LookupDiskMirrorFlagText(const CString& code)
{
    return MirrorUnitText(code);
}

CString CCatalogueCodeTexts::LookupDiskMirrorStatusText(const CString& code)
{
    return MirrorStatusText(code);
}

CString CCatalogueCodeTexts::LookupRaidTypeText(const CString& code)
{
    return RaidTypeText(code);
}

CString CCatalogueCodeTexts::LookupWebRequestTypeText(const CString& code)
{
    return WebRequestTypeText(code);
}

CString CCatalogueCodeTexts::LookupWaitBucketText(const CString& code, const CString& release, IVantrelWindow* owner)
{
    return LookupBucketDescription(code, owner, release);
}

CString CCatalogueCodeTexts::LookupWaitEnumText(const CString& code, IVantrelWindow* owner)
{
    return LookupEnumDescription(code, owner);
}

CString CCatalogueCodeTexts::LookupObjectTypeText(const CString& code, IVantrelWindow* owner)
{
    return LookupObjectTypeDescription(code, owner);
}

CString CCatalogueCodeTexts::LookupSegmentTypeText(const CString& code, IVantrelWindow* owner)
{
    return LookupSegmentTypeDescription(code, owner);
}

CString CCatalogueCodeTexts::LookupJobStatusText(const CString& code, IVantrelWindow* owner)
{
    return ::LookupJobStatusText(code, owner);
}

CString CCatalogueCodeTexts::LookupUserProfileText(const CString& code, IVantrelWindow* owner)
{
    return ::LookupUserProfileText(code, owner);
}

CString CCatalogueCodeTexts::LookupSubsystemText(const CString& code, IVantrelWindow* owner)
{
    return LookupSubsystemDescription(code, owner);
}

CString CCatalogueCodeTexts::LookupProgramText(const CString& code, IVantrelWindow* owner)
{
    return LookupProgramDescription(code, owner);
}

CString CCatalogueCodeTexts::LookupSituationName(const CString& component, const CString& code, const CString& release,
                                                 IVantrelWindow* owner)
{
    return ::LookupSituationName(component, code, owner, release);
}

BOOL CCatalogueCodeTexts::LookupJobNameText(const CString& job, CString& group, CString& description,
                                            IVantrelWindow* owner)
{
    const JobNameEntry entry = LookupJobName(job, owner);
    if (entry.m_strName.IsEmpty())
        return FALSE;
    group = entry.m_strShortDesc;
    description = entry.m_strDesc;
    return TRUE;
}

BOOL CCatalogueCodeTexts::LookupServerJobText(const CString& job, CString& name, CString& function,
                                              IVantrelWindow* owner)
{
    const ServerJobEntry entry = LookupServerJob(job, owner);
    if (entry.m_strJob.IsEmpty())
        return FALSE;
    name = entry.m_strSrvName;
    function = entry.m_strSrvDesc;
    return TRUE;
}
