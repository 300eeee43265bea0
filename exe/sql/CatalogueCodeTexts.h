#pragma once
// The texts behind host codes as the display values read them: the built-in tables and
// the cached look-ups over the local catalogues.
#include "CodeTextLookups.h"

class CCatalogueCodeTexts : public CCodeTextLookups
{
public:
    // Registers one process-wide instance with the display values.
    static void Install();

    CString LookupJobTypeText(const CString& code) override;
    CString LookupJobSubtypeText(const CString& code) override;
    CString LookupJobStatusFlagText(const CString& code) override;
    CString LookupTaskTypeText(const CString& code) override;
    CString LookupJvmFlagText(const CString& code) override;
    CString LookupDiskMirrorFlagText(const CString& code) override;
    CString LookupDiskMirrorStatusText(const CString& code) override;
    CString LookupRaidTypeText(const CString& code) override;
    CString LookupWebRequestTypeText(const CString& code) override;

    CString LookupWaitBucketText(const CString& code, const CString& release, IVantrelWindow* owner) override;
    CString LookupWaitEnumText(const CString& code, IVantrelWindow* owner) override;
    CString LookupObjectTypeText(const CString& code, IVantrelWindow* owner) override;
    CString LookupSegmentTypeText(const CString& code, IVantrelWindow* owner) override;
    CString LookupJobStatusText(const CString& code, IVantrelWindow* owner) override;
    CString LookupUserProfileText(const CString& code, IVantrelWindow* owner) override;
    CString LookupSubsystemText(const CString& code, IVantrelWindow* owner) override;
    CString LookupProgramText(const CString& code, IVantrelWindow* owner) override;
    CString LookupSituationName(const CString& component, const CString& code, const CString& release,
                                IVantrelWindow* owner) override;
    BOOL LookupJobNameText(const CString& job, CString& group, CString& description, IVantrelWindow* owner) override;
    BOOL LookupServerJobText(const CString& job, CString& name, CString& function, IVantrelWindow* owner) override;
};
