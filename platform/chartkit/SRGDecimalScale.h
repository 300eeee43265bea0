#pragma once
// Value labels at round steps (1, 2 or 5 times a power of ten) from the minimum to the
// maximum, as many as the axis has room for one text line each; a resolution above 0
// fixes the step. Without a format string every label of the scale has one form: the
// decimals its step needs and the thousands grouped ("1,500,000" beside "900,000").
#include "SRGraphLabelBlock.h"

#include <vector>

class SRGDecimalScale : public SRGraphLabelBlock
{
public:
    void CreateLabels() override;
    // The step for a range and a number of places (at least 1).
    static double NiceStep(double span, int places);
    // The decimals that show every multiple of a step (0 for whole steps, at most 6).
    static int StepDecimals(double step);
    CString FormatValue(double value) const override;

protected:
    // The position of a value along the axis, 0 at the start, 1 at the end.
    virtual double Fraction(double value) const;
    virtual double Transform(double value) const { return value; }
    int Slots() const;

private:
    // The value each label was last given its text for, and the format and decimal
    // point it was formatted with: a label that shows the same value keeps its text.
    std::vector<double> m_shownValues;
    std::vector<CString> m_shownTexts;
    CString m_strShownFormat;
    char m_cShownPoint = 0;
    int m_nShownDecimals = -1;
    int m_nDecimals = 0;
};
