#pragma once
// Modality per owner: a modal window blocks the top-level window it belongs to (its
// parent's, else the main window's) and leaves the program's other windows usable.
// Only a modal window without any owner blocks the whole application.
class CWnd;
class QWidget;

namespace platform
{
// The top-level window of the parent, else AfxGetMainWnd(); null when neither exists.
CWnd* ModalOwnerOf(CWnd* parent);
// Makes the widget a window-modal child window of the owner's top-level widget, or
// application-modal without an owner. Call before the widget is shown.
void MakeModalTo(QWidget* widget, CWnd* owner);
} // namespace platform
