#pragma once
// The job-locks and thread-locks pages of a live job's sheet: the locks the job holds or waits
// for, as the host's JOB_LOCK_INFO lists them in an owner-data list, and the commands that open
// the selected object's sheet and the objects, tables and object-locks panes.
#include "ActiveJobPage.h"
#include "ConnectionListHost.h"
#include "VirtualListCtrl.h"

class CVantrelQueryDefinition;

class CActiveJobPageLocks : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageLocks)
public:
    static constexpr UINT kJobTemplate = 426;
    static constexpr UINT kThreadTemplate = 4638;
    static constexpr UINT kProperties = 7159;
    static constexpr UINT kWorkWithObject = 1770;
    static constexpr UINT kWorkWithTable = 1769;
    static constexpr UINT kWorkWithLocks = 1768;

    CActiveJobPageLocks(const CString& system, const CActiveJobRecord* record, BOOL threadScope);
    ~CActiveJobPageLocks() override;

    BOOL Refresh() override;
    void UpdateControlVisibility() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The statement of the job's locks of one scope ("number/user/name" as one literal).
    static CString LocksStatement(const CString& qualifiedJob, BOOL threadScope);
    // Which commands a selection allows: properties, object locks and objects need one object
    // row (not "*MEM" or "QDDS"); tables one "*FILE" row.
    struct Enabling
    {
        bool properties = false;
        bool objectLocks = false;
        bool objects = false;
        bool tables = false;
    };
    static Enabling EnablingFor(int selected, const CString& type);

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void OnObjectProperties();
    void OnWorkWithObjectLocks() { OpenPane(SystemPaneKind::ObjectLocks); }
    void OnWorkWithObject() { OpenPane(SystemPaneKind::Object); }
    void OnWorkWithTable() { OpenPane(SystemPaneKind::Tables); }
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void ReleaseLocksQuery();
    // The pane of the selected object (the tables pane only for a file).
    void OpenPane(SystemPaneKind kind);
    // The selected row's object, library and type; false with no single selection.
    bool SelectedObject(CString& object, CString& library, CString& type);
};
