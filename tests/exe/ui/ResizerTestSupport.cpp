#include "ResizerTestSupport.h"

BEGIN_MESSAGE_MAP(CResizedDlg, CDialogEx)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()
