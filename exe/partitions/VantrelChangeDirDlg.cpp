#include "VantrelChangeDirDlg.h"

#include "PartitionDialogIds.h"

IMPLEMENT_DYNAMIC(CVantrelChangeDirDlg, CVantrelCreateDirDlg)

using namespace PartitionDialogIds;

CVantrelChangeDirDlg::CVantrelChangeDirDlg(const CString& directory, const CString& system, CWnd* parent)
    : CVantrelCreateDirDlg(kChangeDirDialog, kChangeDirIcon, directory, system, parent)
{
}
