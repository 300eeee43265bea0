#include "QXStrWizDiskSelectionOptions.h"

#include "CDataExchange.h"
#include "AppLog.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "MessageMap.h"
#include "QXStrWizBrowseASPs.h"
#include "QXStrWizBrowsePools.h"
#include "QXStrWizBrowseUnits.h"
#include "QXStrWizData.h"
#include "QXStrWizIds.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CQXStrWizDiskSelectionOptions, CQXStrWizPage)

BEGIN_MESSAGE_MAP(CQXStrWizDiskSelectionOptions, CQXStrWizPage)
ON_BN_CLICKED(QXStrWizIds::kAllPools, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kSystemPool, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kPoolDeviceChoice, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kPoolListChoice, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kAllUnits, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kUnitListChoice, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kAllMemoryPools, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kOneMemoryPool, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kBrowseDevices, OnBrowseIASP)
ON_BN_CLICKED(QXStrWizIds::kBrowsePools, OnBrowseASP)
ON_BN_CLICKED(QXStrWizIds::kBrowseUnits, OnBrowseUnits)
ON_BN_CLICKED(QXStrWizIds::kBrowseMemoryPools, OnBrowsePools)
END_MESSAGE_MAP()

namespace
{
// Whole numbers separated by ", ", as the collector reads a list.
bool IsNumberList(const CString& text)
{
    if (text.IsEmpty() || text == "None")
        return false;
    int start = 0;
    while (start <= text.GetLength())
    {
        const int comma = text.Find(", ", start);
        const CString part = comma < 0 ? text.Mid(start) : text.Mid(start, comma - start);
        if (part.IsEmpty() || part.SpanIncluding("0123456789") != part)
            return false;
        if (comma < 0)
            return true;
        start = comma + 2;
    }
    return false;
}
} // namespace

CQXStrWizDiskSelectionOptions::Check CQXStrWizDiskSelectionOptions::CheckSelection(const CQXStrWizData& data)
{
    if (data.m_nDiskPoolChoice == 2 && CString(data.m_strPoolDevice).Trim().IsEmpty())
        return {"Selected IASP device cannot be blank.", QXStrWizIds::kPoolDevice};
    if (data.m_nDiskPoolChoice == 3 && !IsNumberList(data.m_strPoolList))
        return {"Selected ASPs is invalid", QXStrWizIds::kPoolList};
    if (data.m_nDiskUnitChoice == 1 && !IsNumberList(data.m_strUnitList))
        return {"Selected disk units is invalid", QXStrWizIds::kUnitList};
    if (data.m_nMemoryPoolChoice == 1 &&
        (data.m_strMemoryPool.IsEmpty() || data.m_strMemoryPool.SpanIncluding("0123456789") != data.m_strMemoryPool))
        return {"Selected memory pools is invalid", QXStrWizIds::kMemoryPool};
    return {};
}

BOOL CQXStrWizDiskSelectionOptions::OnInitDialog()
{
    const BOOL result = CQXStrWizPage::OnInitDialog();
    UpdateControls(FALSE);
    OnUpdateControls();
    return result;
}

void CQXStrWizDiskSelectionOptions::OnUpdateControls()
{
    UpdateControls(TRUE);
    const CQXStrWizData* data = GetData();
    if (!data)
        return;
    EnableControl(QXStrWizIds::kBrowseDevices, data->m_nDiskPoolChoice == 2);
    EnableControl(QXStrWizIds::kPoolDevice, data->m_nDiskPoolChoice == 2);
    EnableControl(QXStrWizIds::kBrowsePools, data->m_nDiskPoolChoice == 3);
    EnableControl(QXStrWizIds::kPoolList, data->m_nDiskPoolChoice == 3);
    EnableControl(QXStrWizIds::kBrowseUnits, data->m_nDiskUnitChoice == 1);
    EnableControl(QXStrWizIds::kUnitList, data->m_nDiskUnitChoice == 1);
    EnableControl(QXStrWizIds::kBrowseMemoryPools, data->m_nMemoryPoolChoice == 1);
    EnableControl(QXStrWizIds::kMemoryPool, data->m_nMemoryPoolChoice == 1);
}

void CQXStrWizDiskSelectionOptions::Browse(CQXStrWizBrowseDlg& dialog, CString& field, const char* function)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function);
    dialog.SetSelection(field);
    if (dialog.DoModal() != IDOK)
        return;
    field = dialog.GetSelection();
    UpdateControls(FALSE);
    OnUpdateControls();
}

void CQXStrWizDiskSelectionOptions::OnBrowseASP()
{
    UpdateControls(TRUE);
    if (CQXStrWizData* data = GetData())
    {
        CQXStrWizBrowseASPs dialog(*data, TRUE, this);
        Browse(dialog, data->m_strPoolList, "CQXStrWizDiskSelectionOptions::OnBrowseASP");
    }
}

void CQXStrWizDiskSelectionOptions::OnBrowseIASP()
{
    UpdateControls(TRUE);
    if (CQXStrWizData* data = GetData())
    {
        CQXStrWizBrowseASPs dialog(*data, FALSE, this);
        Browse(dialog, data->m_strPoolDevice, "CQXStrWizDiskSelectionOptions::OnBrowseIASP");
    }
}

void CQXStrWizDiskSelectionOptions::OnBrowseUnits()
{
    UpdateControls(TRUE);
    if (CQXStrWizData* data = GetData())
    {
        CQXStrWizBrowseUnits dialog(*data, this);
        Browse(dialog, data->m_strUnitList, "CQXStrWizDiskSelectionOptions::OnBrowseUnits");
    }
}

void CQXStrWizDiskSelectionOptions::OnBrowsePools()
{
    UpdateControls(TRUE);
    if (CQXStrWizData* data = GetData())
    {
        CQXStrWizBrowsePools dialog(*data, this);
        Browse(dialog, data->m_strMemoryPool, "CQXStrWizDiskSelectionOptions::OnBrowsePools");
    }
}

BOOL CQXStrWizDiskSelectionOptions::CheckPoolDevice(const CString& device)
{
    CQXStrWizData* data = GetData();
    CVantrelRPC* session = data ? GetRPCConnection(data->m_strSystem) : nullptr;
    if (!session)
        return FALSE;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    const auto failed = [this]
    {
        if (CWnd* edit = GetDlgItem(QXStrWizIds::kPoolDevice))
            edit->SetFocus();
        return FALSE;
    };
    // Each call reports its own failure.
    if (!RetrieveDeviceDescription_QDCRDEVD(session, "DEVD1900", device, &text, &raw) ||
        !RetrieveConfigurationStatus_QDCRCFGS(session, "CFGS0100", "*DEVD", device, &text, &raw) || !text || !raw)
        return failed();
    const int code = ReadBinary4(raw, 8);
    CString status(reinterpret_cast<const char*>(text) + 25, 20);
    status.TrimRight();
    if (code != 30)
    {
        ShowError("Device description '" + device + "' is not ready for collection.  Status is " + status + ".",
                  QXStrWizIds::kPoolDevice);
        return FALSE;
    }
    return TRUE;
}

LRESULT CQXStrWizDiskSelectionOptions::OnWizardNext()
{
    UpdateControls(TRUE);
    CQXStrWizData* data = GetData();
    if (!data)
        return -1;
    data->m_strPoolDevice.Trim();
    if (const Check check = CheckSelection(*data); !check.message.IsEmpty())
    {
        ShowError(check.message, check.control);
        return -1;
    }
    if (data->m_nDiskPoolChoice == 2 && !CheckPoolDevice(data->m_strPoolDevice))
        return -1;
    return CQXStrWizPage::OnWizardNext();
}

void CQXStrWizDiskSelectionOptions::DoDataExchange(CDataExchange* pDX)
{
    CQXStrWizPage::DoDataExchange(pDX);
    CQXStrWizData* data = GetData();
    if (!data || !GetDlgItem(QXStrWizIds::kAllPools))
        return;
    DDX_Radio(pDX, QXStrWizIds::kAllPools, data->m_nDiskPoolChoice);
    DDX_Text(pDX, QXStrWizIds::kPoolDevice, data->m_strPoolDevice);
    DDX_Text(pDX, QXStrWizIds::kPoolList, data->m_strPoolList);
    DDX_Radio(pDX, QXStrWizIds::kAllUnits, data->m_nDiskUnitChoice);
    DDX_Text(pDX, QXStrWizIds::kUnitList, data->m_strUnitList);
    DDX_Radio(pDX, QXStrWizIds::kAllMemoryPools, data->m_nMemoryPoolChoice);
    DDX_Text(pDX, QXStrWizIds::kMemoryPool, data->m_strMemoryPool);
}
