#pragma once
// Value labels of a logarithmic display: the scale runs over the base-10 logarithms of
// the values and labels the powers of ten.
#include "SRGDecimalScale.h"

class SRGLogScale : public SRGDecimalScale
{
public:
    CString FormatValue(double value) const override;
};
