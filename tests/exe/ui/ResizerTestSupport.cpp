#include "ResizerTestSupport.h"

BEGIN_MESSAGE_MAP(CResizedDlg, CDialogEx)
ON_WM_SIZE()
END_MESSAGE_MAP()
