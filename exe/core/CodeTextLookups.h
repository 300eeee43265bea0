#pragma once
// The texts behind the codes of the host's performance files, as the display values of
// the data manager ask for them: built-in tables (job types and the like) and lookups
// over the local catalogue tables (wait buckets, enums, job statuses, user profiles, job
// names, ...). Each answers "" for an unknown code; here every one does, until the layer
// that holds the tables registers a subclass that answers from them.
#include "CString.h"

class IVantrelWindow;

class CCodeTextLookups
{
public:
    virtual ~CCodeTextLookups() = default;

    // Built-in tables.
    virtual CString LookupJobTypeText(const CString&) { return CString(); }
    virtual CString LookupJobSubtypeText(const CString&) { return CString(); }
    virtual CString LookupJobStatusFlagText(const CString&) { return CString(); }
    virtual CString LookupTaskTypeText(const CString&) { return CString(); }
    virtual CString LookupJvmFlagText(const CString&) { return CString(); }
    virtual CString LookupDiskMirrorFlagText(const CString&) { return CString(); }
    virtual CString LookupDiskMirrorStatusText(const CString&) { return CString(); }
    virtual CString LookupRaidTypeText(const CString&) { return CString(); }
    virtual CString LookupWebRequestTypeText(const CString&) { return CString(); }

    // Catalogue tables; the owner window receives the lookup's error reports.
    virtual CString LookupWaitBucketText(const CString&, const CString& /*release*/, IVantrelWindow*)
    {
        return CString();
    }
    virtual CString LookupWaitEnumText(const CString&, IVantrelWindow*) { return CString(); }
    virtual CString LookupObjectTypeText(const CString&, IVantrelWindow*) { return CString(); }
    virtual CString LookupSegmentTypeText(const CString&, IVantrelWindow*) { return CString(); }
    virtual CString LookupJobStatusText(const CString&, IVantrelWindow*) { return CString(); }
    virtual CString LookupUserProfileText(const CString&, IVantrelWindow*) { return CString(); }
    virtual CString LookupSubsystemText(const CString&, IVantrelWindow*) { return CString(); }
    virtual CString LookupProgramText(const CString&, IVantrelWindow*) { return CString(); }
    virtual CString LookupSituationName(const CString& /*component*/, const CString&, const CString& /*release*/,
                                        IVantrelWindow*)
    {
        return CString();
    }
    // A 26-character qualified job name: TRUE with its group text and description.
    virtual BOOL LookupJobNameText(const CString&, CString& /*group*/, CString& /*description*/, IVantrelWindow*)
    {
        return FALSE;
    }
    // A qualified job name of a server job: TRUE with its name and function text.
    virtual BOOL LookupServerJobText(const CString&, CString& /*name*/, CString& /*function*/, IVantrelWindow*)
    {
        return FALSE;
    }
};

// The registered lookups, or ones that know no code; the registration is not owned and
// null takes it back.
CCodeTextLookups& GetCodeTextLookups();
void SetCodeTextLookups(CCodeTextLookups* lookups);
