#pragma once
// The modeless sheets a folder opens: shown in the main frame of the window they are opened
// over, kept by the folder's map of opened sheets (so that they close with it), else by
// the frame's.
#include <memory>

class CAppPropertySheet;
class CFolder;
class CWnd;

// The sheet open, or null; a sheet that could not open is deleted unless its window was
// made (then it belongs to its view).
CAppPropertySheet* OpenFolderSheet(std::unique_ptr<CAppPropertySheet> sheet, CWnd* parent, CFolder* owner);
