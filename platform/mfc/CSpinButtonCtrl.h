#pragma once
// The up-down control ("msctls_updown32"): two arrows that step a position within a
// range, send UDN_DELTAPOS and, with UDS_SETBUDDYINT, write the position into the buddy.
#include "CWnd.h"

#include <QtCore/QElapsedTimer>

#include <vector>

class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CString GetWindowClassName() const override { return "msctls_updown32"; }
    void SetRange32(int lower, int upper);
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void GetRange32(int& lower, int& upper) const;
    int SetPos32(int position);
    int SetPos(int position) { return SetPos32(position); }
    int GetPos32(BOOL* error = nullptr) const;
    int GetPos() const { return GetPos32(); }
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return FromHandle(m_hBuddy); }
    // One step as an arrow click does it (delta +1 up, -1 down); FALSE when the parent
    // refused it through UDN_DELTAPOS.
    BOOL Step(int delta);
    // The acceleration of a held arrow (UDM_SETACCEL, UDM_GETACCEL); entries in rising nSec.
    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const;
    // The increment of a step made after an arrow was held that many milliseconds: the
    // last entry whose seconds have passed, else the first.
    int AccelIncrement(qint64 heldMs) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnWidgetCreated() override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void UpdateBuddy();
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    HWND m_hBuddy = nullptr;
    // The up-down control's own acceleration until a caller sets one.
    std::vector<UDACCEL> m_vecAccel = {{0, 1}, {2, 5}, {5, 20}};
    // Since the arrow now held went down.
    QElapsedTimer m_held;
};
