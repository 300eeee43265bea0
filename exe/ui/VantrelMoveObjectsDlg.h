#pragma once
// Where host objects selected in the explorer are moved: the target library only, made on
// the host after asking when it is missing.
#include "VantrelCopyObjectsDlg.h"

class CVantrelMoveObjectsDlg : public CVantrelCopyObjectsDlg
{
    DECLARE_DYNAMIC(CVantrelMoveObjectsDlg)
public:
    CVantrelMoveObjectsDlg(const CString& system, std::vector<IFolderListItem*> objects, CImageList* images,
                           CWnd* parent)
        : CVantrelCopyObjectsDlg(system, std::move(objects), images, parent, TRUE)
    {
    }
};
