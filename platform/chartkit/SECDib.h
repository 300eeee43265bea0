#pragma once
// A device-independent bitmap: Windows BMP files.
#include "SECImage.h"

class SECDib : public SECImage
{
protected:
    const char* Format() const override { return "BMP"; }
};
