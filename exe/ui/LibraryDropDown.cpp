#include "LibraryDropDown.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "VantrelDlg.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int kLibraryBlockBytes = 50000;
constexpr int kProgressKind = 2;
constexpr int kErrorKind = 0;
} // namespace

CString CLibraryDropDown::ProgressText(const CString& filter)
{
    CString text = "Loading list of libraries";
    if (!filter.IsEmpty())
        text += " (" + filter + "*)";
    return text + " this may take a moment...";
}

void CLibraryDropDown::ExchangeText(CDataExchange* dx, CComboBox& combo, CString& text)
{
    if (dx->m_bSaveAndValidate)
        combo.GetWindowText(text);
    else if (const int index = combo.FindStringExact(-1, text.GetString()); index >= 0)
        combo.SetCurSel(index);
    else
        combo.SetWindowText(text);
}

bool CLibraryDropDown::HasFocus(const CComboBox& combo)
{
    CWnd* focus = CWnd::GetFocus();
    return focus && (focus == &combo || focus == combo.GetDlgItem(static_cast<int>(kComboEditId)));
}

void CLibraryDropDown::Load(CVantrelDlg& dialog, CComboBox& combo)
{
    CVantrelRPC* session = dialog.GetRPCConnection();
    if (!session)
    {
        dialog.SetError("No connection", kErrorKind, 0, 0, FALSE, FALSE);
        return;
    }
    dialog.UpdateData(TRUE);
    CString filter;
    combo.GetWindowText(filter);
    filter.Trim();
    filter.MakeUpper();
    filter.Remove('*');
    dialog.SetError(ProgressText(filter), kProgressKind, 0, 0, FALSE, TRUE);
    const auto clear = [&dialog] { dialog.SetError("", kErrorKind, 0, 0, FALSE, FALSE); };
    if (combo.GetCount() > 0 && filter == m_strLastFilter)
    {
        clear();
        return;
    }
    // The typed text stays in the edit field while the list under it changes.
    CString typed;
    combo.GetWindowText(typed);
    combo.ResetContent();
    combo.SetWindowText(typed);
    m_strLastFilter = filter;
    ++m_nLoads;
    UserSpaceList list;
    if (!ListObjects_QUSLOBJ(session, list, "*ALL      QSYS      ", "*LIB", "OBJL0100"))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        clear();
        return;
    }
    // Blocks of whole entries; an empty name ends the reading of its own block only.
    const int perBlock = list.m_iSize > 0 ? std::max(1, kLibraryBlockBytes / list.m_iSize) : 1;
    int entry = 0;
    int skippedBlock = -1;
    std::vector<CString> names;
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                        [&](const BYTE* text, const BYTE*)
                                        {
                                            const int block = entry++ / perBlock;
                                            if (block == skippedBlock)
                                                return true;
                                            const CString name = ReadFixedText(text, 0, 10);
                                            if (name.IsEmpty())
                                                skippedBlock = block;
                                            else if (filter.IsEmpty() || name.Left(filter.GetLength()) == filter)
                                                names.push_back(name);
                                            return true;
                                        });
    combo.AddStrings(names);
    if (!read)
    {
        dialog.SetError("Unable to load list of libraries", kErrorKind, 0, 0, FALSE, FALSE);
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return;
    }
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    clear();
}
