#include "VantrelSaveObjectDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "ClWordList.h"
#include "ExplorerLinks.h"
#include "Quoting.h"
#include "SaveLibraryIds.h"

IMPLEMENT_DYNAMIC(CVantrelSaveObjectDlg, CVantrelSaveDlg)

namespace
{
const CVantrelSaveDlg::Family kSaveObjectFamily = {IDD_SAVE_OBJECTS, IDI_SAVE_OBJECTS, false, true, nullptr};
} // namespace

CVantrelSaveObjectDlg::CVantrelSaveObjectDlg(const CString& system, const CString& library, const CString& objects,
                                             const CString& types, CWnd* parent)
    : CVantrelSaveDlg(kSaveObjectFamily, system, library, parent), m_strObjects(objects), m_strTypes(types)
{
}

void CVantrelSaveObjectDlg::Install()
{
    SaveObjectsDialogLink().Set(
        [](CWnd* parent, const SaveRequest& request, SaveChoice& choice)
        {
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelSaveObjectDlg::Install");
            CVantrelSaveObjectDlg dialog(request.system, request.library, request.names, request.types, parent);
            return dialog.ChooseSave(choice);
        });
}

// The edited lists go in item by item as CL words, so that no item adds a parameter.
CString CVantrelSaveObjectDlg::GetSaveCommand() const
{
    return "QSYS/SAVOBJ OBJ(" + ClWordList(m_strObjects) + ") OBJTYPE(" + ClWordList(m_strTypes) + ") LIB(" +
           ClWord(m_strLibrary) + ") DEV(*SAVF) " + SaveFileAndOptions();
}

void CVantrelSaveObjectDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelSaveDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_SAVEOBJ_OBJECTS), m_strObjects);
    DDX_Text(dx, static_cast<int>(IDC_SAVEOBJ_TYPES), m_strTypes);
}

std::vector<std::pair<UINT, UINT>> CVantrelSaveObjectDlg::FieldRows() const
{
    return {{IDC_SAVEOBJ_OBJECTS_LABEL, IDC_SAVEOBJ_OBJECTS},
            {IDC_SAVEOBJ_TYPES_LABEL, IDC_SAVEOBJ_TYPES},
            {IDC_SAVELIB_SAVF_LIBRARY_LABEL, IDC_SAVELIB_SAVF_LIBRARY},
            {IDC_SAVELIB_SAVF_LABEL, IDC_SAVELIB_SAVF},
            {IDC_SAVELIB_RELEASE_LABEL, IDC_SAVELIB_RELEASE},
            {IDC_SAVELIB_COMPRESSION_LABEL, IDC_SAVELIB_COMPRESSION}};
}
