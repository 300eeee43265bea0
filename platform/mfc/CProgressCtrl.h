#pragma once
// The progress bar ("msctls_progress32") on QProgressBar.
#include "CWnd.h"

class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CString GetWindowClassName() const override { return "msctls_progress32"; }
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int position);
    int GetPos() const;
    int OffsetPos(int delta) { return SetPos(GetPos() + delta); }
    int SetStep(int step);
    int StepIt();
    BOOL SetMarquee(BOOL on, int interval);

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    int m_nStep = 10;
    int m_nLower = 0;
    int m_nUpper = 100;
};
